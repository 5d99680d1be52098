/*
 * Deletes every named work file the folder resolves; unresolved names are skipped.
 */
#include "words/spent_files.h"

void remove_spent_files(WorkFolder& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (auto host = folder.resolve(name)) folder.remove_file(*host);
  }
}
