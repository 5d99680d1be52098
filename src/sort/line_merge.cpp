#include "sort/line_merge.h"

#include <memory>

#include "files/line_file.h"

namespace {

// Tournament over the heads of the runs: each inner node keeps the loser of
// the match played there, so replacing the winner's head costs one match per
// level (log2 of the run count) instead of the two per level of a heap.
class LoserTree {
 public:
  LoserTree(const std::vector<std::string>& heads, const std::vector<char>& live, LineOrder order)
      : heads_(heads), live_(live), order_(order), losers_(heads.size()) {
    std::size_t k = heads.size();
    std::vector<std::size_t> winners(2 * k);
    for (std::size_t i = 0; i < k; ++i) winners[k + i] = i;
    for (std::size_t node = k - 1; node > 0; --node) {
      std::size_t a = winners[2 * node];
      std::size_t b = winners[2 * node + 1];
      bool a_wins = beats(a, b);
      winners[node] = a_wins ? a : b;
      losers_[node] = a_wins ? b : a;
    }
    winner_ = k == 1 ? 0 : winners[1];
  }

  // The run whose head comes next; a run that is not live has no head left.
  std::size_t winner() const { return winner_; }

  // Plays the matches of run `leaf` (the last winner) after its head changed.
  void replay(std::size_t leaf) {
    std::size_t winner = leaf;
    for (std::size_t node = (heads_.size() + leaf) / 2; node > 0; node /= 2) {
      if (beats(losers_[node], winner)) std::swap(losers_[node], winner);
    }
    winner_ = winner;
  }

 private:
  // Whether run a's head goes out before run b's: ended runs lose, and equal
  // heads go out in run order. One comparison decides, as the run order
  // settles ties: the earlier run wins unless the later one's head is smaller.
  bool beats(std::size_t a, std::size_t b) const {
    if (!live_[a]) return false;
    if (!live_[b]) return true;
    if (a < b) return !order_(heads_[b], heads_[a]);
    return order_(heads_[a], heads_[b]);
  }

  const std::vector<std::string>& heads_;
  const std::vector<char>& live_;
  LineOrder order_;
  std::vector<std::size_t> losers_;
  std::size_t winner_ = 0;
};

// Checks each line written against the one before it, when asked to.
class OutputOrderCheck {
 public:
  OutputOrderCheck(LineOrder order, bool* in_order) : order_(order), in_order_(in_order) {
    if (in_order_) *in_order_ = true;
  }

  void written(const std::string& line) {
    if (!in_order_) return;
    if (any_ && order_(line, previous_)) *in_order_ = false;
    previous_.assign(line);
    any_ = true;
  }

 private:
  LineOrder order_;
  bool* in_order_;
  std::string previous_;
  bool any_ = false;
};

}  // namespace

bool merge_line_files(ProgramFolder& folder, const std::vector<std::string>& inputs,
                      std::string_view output, LineOrder order, bool* in_order) {
  LineWriter writer(folder, output);
  if (!writer.is_open()) return false;
  if (inputs.empty()) return true;
  std::vector<std::unique_ptr<LineReader>> readers;
  std::vector<std::string> heads(inputs.size());
  std::vector<char> live(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    readers.push_back(std::make_unique<LineReader>(folder, inputs[i]));
    live[i] = readers[i]->next(heads[i]);
  }
  LoserTree tree(heads, live, order);
  OutputOrderCheck check(order, in_order);
  for (std::size_t run = tree.winner(); live[run]; run = tree.winner()) {
    writer.write(heads[run]);
    check.written(heads[run]);
    live[run] = readers[run]->next(heads[run]);
    tree.replay(run);
  }
  return true;
}
