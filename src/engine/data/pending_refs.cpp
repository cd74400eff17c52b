/*
 * Holds the references a load cannot fill yet and writes them into their fields once the targets
 * exist. Entries stay in refs_, and the other tables keep only their indices: by scope for paths,
 * in templateRefs_ for templates, by slot for cancelling. Paths are walked by follow when their
 * scope is resolved, while template references leave through takeTemplateRefs. Entries point
 * straight at the fields, so those must stay in place until then.
 */
#include "engine/data/pending_refs.h"

#include <string_view>

#include "engine/core/parse.h"

namespace engine {
namespace {

// The index fills the upper 32 bits and the generation the lower ones: index 3 with generation 2
// gives 0x300000002. A handle that differs from a marked one only in its generation is therefore
// not taken for broken.
uint64_t key(ObjectRef r) {
  return (uint64_t{r.index()} << 32) | r.generation();
}

// The objects among candidates named name: none, the one, or the first of several.
Object* pick(const std::vector<ObjectRef>& candidates, const std::string& name, int& count) {
  Object* found = nullptr;
  count = 0;
  for (const ObjectRef& r : candidates)
    if (Object* o = r.get(); o && o->name() == name) {
      if (!found) found = o;
      ++count;
    }
  return found;
}

}  // namespace

int PendingRefs::sceneScope() {
  scopes_.push_back({});
  scopes_.back().scene = true;
  return static_cast<int>(scopes_.size() - 1);
}

int PendingRefs::templateScope() {
  scopes_.push_back({});
  return static_cast<int>(scopes_.size() - 1);
}

void PendingRefs::setRoot(int scope, ObjectRef root) {
  scopes_[scope].root = root;
}
void PendingRefs::addTop(int scope, ObjectRef top) {
  scopes_[scope].tops.push_back(top);
}
void PendingRefs::markBroken(ObjectRef object) {
  broken_.insert(key(object));
}
bool PendingRefs::broken(const Object& object) const {
  return broken_.count(key(object.ref())) != 0;
}

void PendingRefs::add(PendingRef ref) {
  size_t index = refs_.size();
  // For a list the slot is the vector itself, so its elements gather under one key and cancel
  // drops them together.
  bySlot_[ref.slot()].push_back(index);
  if (ref.ref.kind == RefText::Kind::Template)
    templateRefs_.push_back(index);
  else
    scopes_[ref.scope].refs.push_back(index);
  refs_.push_back(std::move(ref));
}

void PendingRefs::cancel(const void* slot) {
  auto it = bySlot_.find(slot);
  if (it == bySlot_.end()) return;
  // Only the flag is cleared. The index stays in its scope's list or in templateRefs_, where later
  // passes skip it.
  for (size_t i : it->second) refs_[i].live = false;
  bySlot_.erase(it);
}

Object* PendingRefs::follow(const Scope& scope, const std::string& path, std::string& error,
                            bool& quiet) const {
  quiet = false;
  if (!scope.scene && path == ".") {
    quiet = !scope.root.get();
    error = "the template has no root";
    return scope.root.get();
  }
  const std::vector<std::string> parts = split(path, '/');
  for (const auto& part : parts)
    if (part.empty()) {
      error = "\"" + path + "\" is not an object path (names joined by \"/\")";
      return nullptr;
    }
  const std::string hint = scope.scene
                               ? " (a path starts at a top-level object of the scene)"
                               : " (a path in a template starts below its root; \".\" is the root)";
  Object* at = scope.root.get();
  size_t next = 0;
  std::string walked;
  int count = 0;
  if (scope.scene) {
    at = pick(scope.tops, parts[0], count);
    if (count != 1) {
      error = count == 0 ? "no object \"" + parts[0] + "\" at the top of the scene" + hint
                         : std::to_string(count) + " objects named \"" + parts[0] +
                               "\" at the top of the scene; a path must lead to one object";
      return nullptr;
    }
    walked = parts[0];
    next = 1;
  }
  for (; next < parts.size(); ++next) {
    // This runs before each step down, so the object a path ends at is not tested: for "A/B" a
    // broken A fails quietly, while a broken B is returned.
    if (!at || broken(*at)) {
      quiet = true;
      return nullptr;
    }
    Object* child = pick(at->children(), parts[next], count);
    if (count != 1) {
      std::string owner = walked.empty() ? "the template's root" : "\"" + walked + "\"";
      error = count == 0 ? owner + " has no child \"" + parts[next] + "\"" + hint
                         : owner + " has " + std::to_string(count) + " children named \"" +
                               parts[next] + "\"; a path must lead to one object";
      return nullptr;
    }
    at = child;
    walked = walked.empty() ? parts[next] : walked + "/" + parts[next];
  }
  return at;
}

void PendingRefs::resolvePaths(int scope, LoadReport& report) {
  const Scope& s = scopes_[scope];
  for (size_t i : s.refs) {
    PendingRef& r = refs_[i];
    if (!r.live) continue;
    r.live = false;
    std::string error;
    bool quiet = false;
    if (Object* o = follow(s, r.ref.text, error, quiet))
      r.assign(o->ref());
    else if (!quiet)
      report.error(r.at, error, r.component, r.field);
  }
}

// Hands out copies because the caller may add entries while working through them, which can move
// refs_. Such new asks land in the emptied templateRefs_ and come out with the next call.
std::vector<PendingRef> PendingRefs::takeTemplateRefs() {
  std::vector<PendingRef> out;
  for (size_t i : templateRefs_)
    if (refs_[i].live) {
      refs_[i].live = false;
      out.push_back(refs_[i]);
    }
  templateRefs_.clear();
  return out;
}

}  // namespace engine
