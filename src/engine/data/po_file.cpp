#include "engine/data/po_file.h"

#include <gettext-po.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The library reports through callbacks; a read keeps the first message.
thread_local std::string* firstError = nullptr;

void note(const char* message) {
  if (firstError && firstError->empty() && message) *firstError = message;
}

void xerror(int severity, po_message_t, const char* filename, size_t lineno, size_t, int,
            const char* message) {
  if (severity == PO_SEVERITY_WARNING) return;
  const std::string line = std::string(filename ? filename : "") + ":" + std::to_string(lineno) +
                           ": " + (message ? message : "");
  // The library must not be returned to after a fatal error; the catalogues
  // are the game's own files, so this is a fault of ours.
  if (severity == PO_SEVERITY_FATAL_ERROR) {
    std::fprintf(stderr, "tetherfight: %s\n", line.c_str());
    std::abort();
  }
  note(line.c_str());
}

void xerror2(int severity, po_message_t, const char* filename, size_t lineno, size_t, int,
             const char* message1, po_message_t, const char*, size_t, size_t, int, const char*) {
  xerror(severity, nullptr, filename, lineno, 0, 0, message1);
}

}  // namespace

PoFile readPoFile(const std::filesystem::path& file) {
  PoFile out;
  firstError = &out.error;
  const po_xerror_handler handler{xerror, xerror2};
  po_file_t po = po_file_read(file.string().c_str(), &handler);
  firstError = nullptr;
  if (!po) {
    if (out.error.empty()) out.error = file.string() + ": cannot be read";
    return out;
  }
  po_message_iterator_t it = po_message_iterator(po, nullptr);
  while (po_message_t m = po_next_message(it)) {
    const char* id = po_message_msgid(m);
    const char* str = po_message_msgstr(m);
    if (!id || !*id || !str || !*str || po_message_is_fuzzy(m) || po_message_is_obsolete(m))
      continue;
    out.messages.emplace(id, str);
  }
  po_message_iterator_free(it);
  po_file_free(po);
  return out;
}

}  // namespace engine
