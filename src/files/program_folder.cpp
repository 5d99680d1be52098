#include "files/program_folder.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "files/file_identity.h"
#include "files/folder_exchange.h"
#include "files/new_file.h"
#include "files/text.h"

namespace fs = std::filesystem;

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

std::vector<std::string> split_components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (is_separator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool is_absolute_text(std::string_view path) {
  if (!path.empty() && is_separator(path[0])) return true;
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
}

fs::file_time_type folder_stamp(const fs::path& folder) {
  std::error_code ec;
  return fs::last_write_time(folder, ec);
}

}  // namespace

std::string host_text(const fs::path& path) {
  auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path host_path(std::string_view utf8) { return fs::u8path(utf8.begin(), utf8.end()); }

ProgramFolder::ProgramFolder(const fs::path& root) : own_program_(running_program_file()) {
  std::error_code ec;
  root_ = fs::weakly_canonical(fs::absolute(root, ec), ec);
  for (const auto& part : root_) {
    std::string text = host_text(part);
    if (!text.empty() && !(text.size() == 1 && is_separator(text[0]))) {
      root_components_.push_back(lower_ascii(text));
    }
  }
}

std::string ProgramFolder::root_text() const { return host_text(root_); }

std::optional<std::vector<std::string>> ProgramFolder::components_below_root(
    std::string_view path) const {
  std::vector<std::string> parts = split_components(path);
  if (is_absolute_text(path)) {
    if (parts.size() < root_components_.size()) return std::nullopt;
    for (std::size_t i = 0; i < root_components_.size(); ++i) {
      if (lower_ascii(parts[i]) != root_components_[i]) return std::nullopt;
    }
    parts.erase(parts.begin(), parts.begin() + static_cast<long>(root_components_.size()));
  }
  std::vector<std::string> kept;
  for (auto& part : parts) {
    if (part == ".") continue;
    if (part == "..") return std::nullopt;
    kept.push_back(std::move(part));
  }
  return kept;
}

std::optional<fs::path> ProgramFolder::resolve(std::string_view path) const {
  auto parts = components_below_root(path);
  if (!parts || parts->empty()) {
    if (parts && is_absolute_text(path)) return root_;
    return std::nullopt;
  }
  fs::path current = root_;
  for (std::size_t i = 0; i < parts->size(); ++i) {
    std::string name = (*parts)[i];
    std::optional<std::string> found = find_name(current, name);
    // A name that holds a backslash is one entry on a system that allows it.
    for (std::size_t j = i + 1; !found && j < parts->size(); ++j) {
      std::string joined = name;
      for (std::size_t k = i + 1; k <= j; ++k) joined += "\\" + (*parts)[k];
      if ((found = find_name(current, joined))) i = j;
    }
    current /= host_path(found ? *found : name);
    // A link could lead out of the program folder: it is not followed.
    std::error_code ec;
    if (found && fs::is_symlink(current, ec)) return std::nullopt;
  }
  return current;
}

std::optional<fs::path> ProgramFolder::find_entry(const fs::path& folder,
                                                  std::string_view name) const {
  if (name.empty()) return std::nullopt;
  std::optional<std::string> found = find_name(folder, std::string(name));
  if (!found) return std::nullopt;
  return folder / host_path(*found);
}

std::optional<std::string> ProgramFolder::find_name(const fs::path& folder,
                                                    const std::string& name) const {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  // Names come from the folder's own listing, never from asking whether a
  // path exists: a disk that ignores case would answer yes for any case.
  std::lock_guard<std::mutex> lock(indexes_mutex_);
  NameIndex& index = fresh_index(folder);
  auto it = index.by_lower_name.find(lower_ascii(name));
  if (it == index.by_lower_name.end() || it->second.empty()) return std::nullopt;
  const std::vector<std::string>& names = it->second;
  if (std::find(names.begin(), names.end(), name) != names.end()) return name;
  return *std::min_element(names.begin(), names.end(), case_folded_order);
}

ProgramFolder::NameIndex& ProgramFolder::fresh_index(const fs::path& folder) const {
  fs::file_time_type stamp = folder_stamp(folder);
  auto it = indexes_.find(folder);
  if (it != indexes_.end() && it->second.stamp == stamp) return it->second;
  NameIndex& index = indexes_[folder];
  index.stamp = stamp;
  index.by_lower_name.clear();
  std::error_code ec;
  for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
    std::string name = host_text(entry->path().filename());
    index.by_lower_name[lower_ascii(name)].push_back(name);
  }
  return index;
}

void ProgramFolder::note_added(const fs::path& host) {
  std::lock_guard<std::mutex> lock(indexes_mutex_);
  auto it = indexes_.find(host.parent_path());
  if (it == indexes_.end()) return;
  std::string name = host_text(host.filename());
  auto& names = it->second.by_lower_name[lower_ascii(name)];
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  it->second.stamp = folder_stamp(host.parent_path());
}

void ProgramFolder::note_removed(const fs::path& host) {
  std::lock_guard<std::mutex> lock(indexes_mutex_);
  indexes_.erase(host);
  auto it = indexes_.find(host.parent_path());
  if (it == indexes_.end()) return;
  std::string name = host_text(host.filename());
  auto& names = it->second.by_lower_name[lower_ascii(name)];
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  it->second.stamp = folder_stamp(host.parent_path());
}

std::vector<FolderEntry> ProgramFolder::list(
    const fs::path& folder, const std::function<bool(std::string_view)>& wanted) const {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    FolderEntry entry;
    entry.name = host_text(it->path().filename());
    if (wanted && !wanted(entry.name)) continue;
    std::error_code entry_ec;
    entry.is_folder = it->is_directory(entry_ec);
    entry.is_link = it->is_symlink(entry_ec);
    if (!entry.is_folder) entry.size = it->file_size(entry_ec);
    entry.modified = it->last_write_time(entry_ec);
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return case_folded_order(a.name, b.name);
  });
  return entries;
}

bool ProgramFolder::is_file(const fs::path& host) const {
  std::error_code ec;
  return fs::is_regular_file(host, ec);
}

bool ProgramFolder::is_link(const fs::path& host) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(host, ec));
}

bool ProgramFolder::is_folder(const fs::path& host) const {
  std::error_code ec;
  return fs::is_directory(host, ec);
}

bool ProgramFolder::exists(std::string_view path) const {
  auto host = resolve(path);
  std::error_code ec;
  return host && fs::exists(*host, ec);
}

FileResult ProgramFolder::copy(std::string_view from, std::string_view to) {
  auto from_host = resolve(from);
  auto to_host = resolve(to);
  if (!from_host || !to_host) return FileResult::missing();
  return copy_file(*from_host, *to_host);
}

void ProgramFolder::remove_files(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (auto host = resolve(path)) (void)remove_file(*host);
  }
}

FileResult ProgramFolder::note(const FileResult& result, std::string_view action,
                               const fs::path& host) const {
  if (result.kind() != FileResult::Kind::failed) return result;
  std::lock_guard<std::mutex> lock(failure_mutex_);
  if (!failure_) {
    std::string name = host_text(host.lexically_relative(root_));
    failure_ = "Cannot " + std::string(action) + " " + name + ": " + result.reason();
  }
  return result;
}

FileResult ProgramFolder::keep_record_of_made_files(std::string_view record_name) {
  made_record_ = root_ / host_path(record_name);
  return note(FileResult::from(made_.keep_on_disk(made_record_)), "write", made_record_);
}

bool ProgramFolder::made_here(const fs::path& host) const {
  return host.parent_path() == root_ && made_.holds(host_text(host.filename()));
}

FileResult ProgramFolder::record_made(const fs::path& host) {
  if (host.parent_path() != root_) return FileResult::done();
  return note(FileResult::from(made_.add(host_text(host.filename()))), "write", made_record_);
}

void ProgramFolder::forget_made(const fs::path& host) {
  if (host.parent_path() == root_) made_.drop(host_text(host.filename()));
}

std::optional<std::string> ProgramFolder::failure() const {
  std::lock_guard<std::mutex> lock(failure_mutex_);
  return failure_;
}

FileResult ProgramFolder::open_for_reading(const fs::path& host, std::ifstream& stream) const {
  if (!is_file(host)) return FileResult::missing();
  errno = 0;
  stream.open(host, std::ios::binary);
  if (stream.is_open()) return FileResult::done();
  return note(FileResult::from_last_error(), "read", host);
}

// A link is never written through: it is not the program's, and it may
// lead out of the folder. A file that is not there is made new, so that no
// link planted meanwhile is opened in its place.
FileResult ProgramFolder::open_for_writing(const fs::path& host, std::ofstream& stream,
                                           bool append) {
  if (is_link(host)) return note(FileResult::failure("It is a link"), "write", host);
  FileResult detached = detach(host, append);
  if (!detached.ok()) return note(detached, "write", host);
  FileResult recorded = record_made(host);
  if (!recorded.ok()) return recorded;
  if (!append) make_room_for_new_bytes(host);
  std::error_code ec;
  bool made_new = false;
  if (!fs::exists(fs::symlink_status(host, ec))) {
    FileResult made = FileResult::from(create_new_file(host));
    if (!made.ok()) return note(made, "write", host);
    made_new = true;
  }
  // A file just made is empty: it is opened without truncation, which would
  // have ext4 write it out to the disk on closing, as for any file emptied.
  errno = 0;
  stream.open(host, std::ios::binary | (append || made_new ? std::ios::app : std::ios::trunc));
  if (!stream.is_open()) return note(FileResult::from_last_error(), "write", host);
  note_added(host);
  return FileResult::done();
}

// A file rewritten from the start is removed first where that is allowed:
// some disks (ext4) write a file emptied by truncation out to the disk when
// it is closed, which costs every redirected command line a disk write. A
// read-only file stays, so that writing it fails as before; where the system
// keeps the file (open elsewhere), it is emptied as usual.
void ProgramFolder::make_room_for_new_bytes(const fs::path& host) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(host, ec);
  if (ec || !fs::is_regular_file(status)) return;
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return;
  if (fs::file_size(host, ec) == 0 || ec) return;
  if (is_own_program(host) || is_user_input(host)) return;
  fs::remove(host, ec);
}

FileResult ProgramFolder::finish_writing(const fs::path& host, std::ofstream& stream) {
  if (!stream.is_open()) return FileResult::done();
  errno = 0;
  bool written = stream.flush().good();
  FileResult result = written ? FileResult::done() : FileResult::from_last_error();
  errno = 0;
  stream.close();
  if (result.ok() && stream.fail()) result = FileResult::from_last_error();
  return note(result, "write", host);
}

FileResult ProgramFolder::remove_file(const fs::path& host) {
  if (!is_file(host)) return FileResult::missing();
  if (is_own_program(host)) return FileResult::failure("It is the running program");
  std::error_code ec;
  fs::remove(host, ec);
  if (ec) return FileResult::from(ec);
  note_removed(host);
  forget_made(host);
  return FileResult::done();
}

FileResult ProgramFolder::make_folder(const fs::path& host) {
  std::error_code ec;
  bool made = fs::create_directory(host, ec);
  if (!made) return ec ? FileResult::from(ec) : FileResult::failure("It already exists");
  note_added(host);
  return FileResult::done();
}

FileResult ProgramFolder::remove_folder(const fs::path& host) {
  if (!is_folder(host)) return FileResult::missing();
  std::error_code ec;
  fs::remove(host, ec);
  if (ec) return FileResult::from(ec);
  note_removed(host);
  return FileResult::done();
}

FileResult ProgramFolder::remove_tree(const fs::path& host) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(host, ec))) return FileResult::missing();
  fs::remove_all(host, ec);
  {
    std::lock_guard<std::mutex> lock(indexes_mutex_);
    indexes_.clear();
  }
  return FileResult::from(ec);
}

FileResult ProgramFolder::rename(const fs::path& from, const fs::path& to) {
  FileResult recorded = is_folder(from) ? FileResult::done() : record_made(to);
  if (!recorded.ok()) return recorded;
  std::error_code ec;
  // Between two names of one stored file the system's rename does nothing.
  bool shared = stored_file_names(from).value_or(1) > 1 && same_stored_file(from, to) &&
                distinct_entries(from, to);
  if (shared)
    fs::remove(from, ec);
  else
    fs::rename(from, to, ec);
  if (ec) return note(FileResult::from(ec), "rename", from);
  note_removed(from);
  forget_made(from);
  note_added(to);
  return FileResult::done();
}

FileResult ProgramFolder::publish_folder(const fs::path& fresh, const fs::path& published) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(published, ec);
  if (!fs::exists(status)) return rename(fresh, published);
  FileResult replaceable = fs::is_directory(status) ? check_replaceable(published)
                                                    : FileResult::failure("It is not a folder");
  if (!replaceable.ok()) {
    (void)remove_tree(fresh);
    return note(replaceable, "replace", published);
  }
  // The folder an exchange may set aside is noted first, unless the name is
  // taken by an entry that is not the program's: a run stopped within the
  // exchange leaves it for the next run to finish.
  const fs::path aside = aside_name(fresh);
  const bool aside_free = !fs::exists(fs::symlink_status(aside, ec));
  FileResult recorded = aside_free ? record_made(aside) : FileResult::done();
  if (!recorded.ok()) return recorded;
  FileResult exchanged = FileResult::from(exchange_folders(fresh, published));
  {
    std::lock_guard<std::mutex> lock(indexes_mutex_);
    indexes_.clear();
  }
  const bool set_aside = aside_free && fs::exists(fs::symlink_status(aside, ec));
  if (aside_free && !set_aside) forget_made(aside);
  // What is left under the fresh folder's name is the replaced one, or after
  // an exchange that failed and was undone, the new base: either goes.
  if (exchanged.ok() || !set_aside) (void)remove_tree(fresh);
  return exchanged.ok() ? exchanged : note(exchanged, "replace", published);
}

FileResult ProgramFolder::check_replaceable(const fs::path& published) {
  return FileResult::from(folder_contents_removable(published));
}

void ProgramFolder::finish_interrupted_publish(const fs::path& fresh, const fs::path& published) {
  const fs::path aside = aside_name(fresh);
  if (!made_here(aside)) return;
  finish_interrupted_exchange(fresh, published);
  forget_made(aside);
  std::lock_guard<std::mutex> lock(indexes_mutex_);
  indexes_.clear();
}

// The copy shares the source's storage where the disk allows it; otherwise
// the bytes are copied through streams (replacing an existing file with
// std::filesystem::copy_file fails on some systems: "File exists").
FileResult ProgramFolder::copy_file(const fs::path& from, const fs::path& to) {
  if (!is_file(from)) return FileResult::missing();
  if (is_folder(to)) return note(FileResult::failure("It is a folder"), "write", to);
  if (is_link(to)) return note(FileResult::failure("It is a link"), "write", to);
  FileResult recorded = record_made(to);
  if (!recorded.ok()) return recorded;
  std::error_code ec;
  // Two names of one stored file already read the same bytes; one entry
  // named twice must not be copied onto itself: that would empty it.
  if (same_stored_file(from, to)) {
    if (distinct_entries(from, to)) return FileResult::done();
    return FileResult::failure("The file cannot be copied onto itself");
  }
  fs::remove(to, ec);
  // A file of the user's is copied byte by byte into a new file of the
  // program's own: no shared storage, and no read-only mark carried over that
  // would keep the clean-up from deleting the copy on Windows.
  if (is_user_input(from)) return copy_bytes(from, to);
  fs::create_hard_link(from, to, ec);
  if (ec) return copy_bytes(from, to);
  note_added(to);
  return FileResult::done();
}

bool ProgramFolder::is_user_input(const fs::path& host) const {
  fs::path below_root = host.lexically_normal().lexically_relative(root_);
  return !below_root.empty() && lower_ascii(host_text(*below_root.begin())) == "txt_in";
}

// The name is compared first: only a file of that name can be the program.
bool ProgramFolder::is_own_program(const fs::path& host) const {
  return own_program_ && host.filename() == own_program_->filename() &&
         same_stored_file(host, *own_program_);
}

FileResult ProgramFolder::copy_bytes(const fs::path& from, const fs::path& to) {
  std::ifstream in;
  std::ofstream out;
  FileResult opened = open_for_reading(from, in);
  if (opened.ok()) opened = open_for_writing(to, out, false);
  if (!opened.ok()) return opened;
  std::vector<char> buffer(1 << 16);
  errno = 0;
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    // The system's reason is taken at once: later calls may overwrite it.
    if (!out.write(buffer.data(), in.gcount())) {
      return note(FileResult::from_last_error(), "write", to);
    }
  }
  if (in.bad()) return note(FileResult::from_last_error(), "read", from);
  return finish_writing(to, out);
}

// Entries of different folders, or two names that their folder lists apart
// (on a disk that ignores case, two spellings may name one entry).
bool ProgramFolder::distinct_entries(const fs::path& a, const fs::path& b) const {
  fs::path first = a.lexically_normal();
  fs::path second = b.lexically_normal();
  if (first.parent_path() != second.parent_path()) return true;
  std::string name_a = host_text(first.filename());
  std::string name_b = host_text(second.filename());
  if (name_a == name_b) return false;
  std::error_code ec;
  if (!fs::is_directory(first.parent_path(), ec)) return false;
  std::lock_guard<std::mutex> lock(indexes_mutex_);
  const auto& names = fresh_index(first.parent_path()).by_lower_name;
  auto listed = [&](const std::string& name) {
    auto it = names.find(lower_ascii(name));
    return it != names.end() &&
           std::find(it->second.begin(), it->second.end(), name) != it->second.end();
  };
  return listed(name_a) && listed(name_b);
}

FileResult ProgramFolder::detach(const fs::path& host, bool keep_content) {
  std::error_code ec;
  std::optional<std::uintmax_t> links = stored_file_names(host);
  if (!links) return FileResult::done();  // a new file
  if (is_folder(host)) return FileResult::failure("It is a folder");
  if (*links <= 1) return FileResult::done();
  if (!keep_content) {
    fs::remove(host, ec);
    return FileResult::from(ec);
  }
  fs::path own = host;
  own += ".detached~";
  FileResult copied = copy_bytes(host, own);
  if (!copied.ok()) return copied;
  fs::rename(own, host, ec);
  return FileResult::from(ec);
}
