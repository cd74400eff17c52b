/*
 * Runs a whole load as one unit that either stays complete or is taken back. Documents are read
 * first, parts before the objects of the file that includes them, and the builder leaves
 * references in pending_. Then finish resolves paths, moves objects under their named parents,
 * loads the templates that fields ask for, and checks the report. The three entry points differ
 * only in where the content comes from, and each calls finish last.
 */
#include "engine/data/scene_loader.h"

#include <algorithm>
#include <unordered_set>

#include "engine/data/asset_path.h"
#include "engine/data/field_reader.h"
#include "engine/data/object_builder.h"
#include "engine/data/pending_refs.h"

namespace engine {
namespace {

using json = nlohmann::json;

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// One load: the scene (with its parts) and the templates it asks for.
class Loader {
 public:
  // The builder is handed report_ and pending_, so both must stay declared ahead of builder_.
  Loader(World& world, AssetFiles& files, TemplateShelf& shelf)
      : world_(world), files_(files), shelf_(shelf), builder_(world, files, report_, pending_) {}

  void scene(const json& doc, const std::string& display) {
    scope_ = pending_.sceneScope();
    std::vector<std::string> chain;
    document(doc, display, chain);
  }

  // Returns the world's kept copy if there is one, otherwise builds and shelves it. A template
  // that gives no root is not shelved, so a later ask tries it again. shelved_ records what this
  // load added, so finish can take back exactly that.
  ObjectRef shelve(const std::string& path, const DataPlace& usedAt,
                   std::string_view component = {}, std::string_view field = {}) {
    if (ObjectRef kept = shelf_.find(world_, path); kept.get()) return kept;
    ObjectRef root = builder_.buildTemplate(path, usedAt, {}, true, component, field);
    if (root.get()) {
      shelf_.put(world_, path, root);
      shelved_.emplace_back(path, root);
    }
    return root;
  }

  void fail(std::string line) { report_.line(std::move(line)); }

  // The second phase; on any fault, everything built is destroyed again.
  LoadResult finish() {
    // The scope is still -1 when no scene was read, as for a template load or an unreadable file.
    // Paths come before adopt because they start at top-level objects and must see the tree as it
    // was written.
    if (scope_ >= 0) pending_.resolvePaths(scope_, report_);
    adopt();
    // Templates asked for by fields load here; their own asks join the queue.
    for (auto asks = pending_.takeTemplateRefs(); !asks.empty(); asks = pending_.takeTemplateRefs())
      for (const PendingRef& ask : asks)
        if (ObjectRef t = shelve(ask.ref.text, ask.at, ask.component, ask.field); t.get())
          ask.assign(t);
    // The queue above runs dry even when a template's field asks for that same template: by the
    // time the ask is taken, the template is on the shelf and shelve returns the kept copy.
    LoadResult out;
    out.errors = report_.errors();
    if (out.ok()) {
      // This still includes objects that adopt has moved under another one.
      out.roots = roots_;
      return out;
    }
    for (const ObjectRef& r : roots_) world_.destroy(r);
    // Templates shelved by earlier loads are not in this list and stay. Each entry leaves the
    // shelf before its root is destroyed, so the shelf does not keep a destroyed root.
    for (const auto& [path, root] : shelved_) {
      shelf_.remove(world_, path);
      world_.destroy(root);
    }
    return out;
  }

 private:
  void document(const json& doc, const std::string& display, std::vector<std::string>& chain) {
    const DataPlace at{display, "", ""};
    if (!doc.is_object()) {
      report_.error(at, "expected {\"include\": [...], \"objects\": [...]}, got " + shown(doc));
      return;
    }
    for (const auto& [key, value] : doc.items())
      if (key != "include" && key != "objects")
        report_.error(at.key(key), "unknown key \"" + key +
                                       "\"; a scene file holds \"include\" and \"objects\"");
    // Includes are handled ahead of "objects" whatever the key order in the file, so objects from
    // parts come first in roots_, which matters to the search in adopt.
    if (auto inc = doc.find("include"); inc != doc.end()) {
      if (!inc->is_array())
        report_.error(at.key("include"), "expected a list of part names, got " + shown(*inc));
      else
        for (size_t i = 0; i < inc->size(); ++i)
          include((*inc)[i], at.key("include").index(i), chain);
    }
    if (auto objects = doc.find("objects"); objects != doc.end()) {
      if (!objects->is_array()) {
        report_.error(at.key("objects"), "expected a list of objects, got " + shown(*objects));
        return;
      }
      for (size_t i = 0; i < objects->size(); ++i)
        topObject((*objects)[i], at.key("objects").index(i));
    }
  }

  // A top-level object may name a "parent" elsewhere in the scene (the first
  // object of that name): a part can then add a page under an object the
  // scene defines. Paths inside it still start at the object itself; it moves
  // under its parent, at its local position, once every path is resolved, in
  // the order the objects were read.
  void topObject(const json& j, const DataPlace& at) {
    // Without a "parent" key the builder reads j itself; with one it reads a copy that lacks the
    // key, so the JSON passed in stays unchanged.
    const json* object = &j;
    json withoutParent;
    std::string parent;
    if (auto p = j.is_object() ? j.find("parent") : j.end(); j.is_object() && p != j.end()) {
      if (!p->is_string() || p->get<std::string>().empty()) {
        report_.error(at.key("parent"),
                      "expected the name of a top-level object, got " + shown(*p));
        return;
      }
      parent = p->get<std::string>();
      withoutParent = j;
      withoutParent.erase("parent");
      object = &withoutParent;
    }
    ObjectRef r = builder_.build(*object, at, {}, scope_, false);
    if (!r.get()) return;
    pending_.addTop(scope_, r);
    roots_.push_back(r);
    // The parent is kept by name, since it may be read later than its child.
    if (!parent.empty()) adoptions_.push_back({r, parent, at.key("parent")});
  }

  void include(const json& j, const DataPlace& at, std::vector<std::string>& chain) {
    if (!j.is_string()) {
      report_.error(at, "expected a part name such as \"fight/furniture\", got " + shown(j));
      return;
    }
    const std::string name = j.get<std::string>();
    if (!isPlainRelativePath(name) || endsWith(name, ".json")) {
      report_.error(at, "\"" + name +
                            "\" is not a part name; write the path below assets/scenes/parts "
                            "without \".json\", such as \"fight/furniture\"");
      return;
    }
    // The chain must be checked before included_. If part a includes b and b includes a, the chain
    // holds a, b and the message reads "a -> b -> a"; with the checks swapped, a would count as
    // already included and the cycle would go unreported.
    if (auto it = std::find(chain.begin(), chain.end(), name); it != chain.end()) {
      std::string cycle;
      for (; it != chain.end(); ++it) cycle += *it + " -> ";
      report_.error(at, "include cycle: " + cycle + name);
      return;
    }
    // A part reached by two routes is built once, without a message. The name is recorded before
    // the file is read, so a missing part is also reported only once.
    if (!included_.insert(name).second) return;
    const std::string file = "scenes/parts/" + name + ".json";
    const JsonFile& part = files_.read(file);
    if (part.missing) {
      report_.error(at, "part \"" + name + "\" not found: there is no " + files_.display(file));
      return;
    }
    if (!part.ok()) {
      report_.line(part.error);
      return;
    }
    chain.push_back(name);
    document(part.doc, files_.display(file), chain);
    // The chain holds only the parts being read at this moment, so including one part from two
    // siblings is not mistaken for a cycle.
    chain.pop_back();
  }

  void adopt() {
    for (const Adoption& a : adoptions_) {
      Object* parent = nullptr;
      for (const ObjectRef& r : roots_) {
        // Skipping the child keeps it from being matched to itself or to something below it.
        if (!r.get() || r == a.child) continue;
        // Each root is searched with its descendants before the next root, so a nested match in an
        // earlier root wins over a later top-level object of that name.
        parent = r->name() == a.parent ? r.get() : r->descendant(a.parent);
        if (parent) break;
      }
      if (!parent) {
        report_.error(a.at, "parent \"" + a.parent + "\" is not an object of this scene");
        continue;
      }
      a.child->setParent(parent->ref(), false);
    }
  }

  World& world_;
  AssetFiles& files_;
  TemplateShelf& shelf_;
  LoadReport report_;
  PendingRefs pending_;
  ObjectBuilder builder_;
  int scope_ = -1;
  std::vector<ObjectRef> roots_;
  std::vector<std::pair<std::string, ObjectRef>> shelved_;  // added to the shelf by this load
  std::unordered_set<std::string> included_;
  struct Adoption {
    ObjectRef child;
    std::string parent;
    DataPlace at;
  };
  std::vector<Adoption> adoptions_;
};

}  // namespace

std::string LoadResult::text() const {
  std::string out;
  for (const auto& e : errors) out += (out.empty() ? "" : "\n") + e;
  return out;
}

LoadResult loadSceneFile(World& world, AssetFiles& files, TemplateShelf& shelf,
                         const std::string& file) {
  // Declared before the loader and so ended after it: finish has kept or destroyed everything by
  // the time the scope closes.
  BuildScope building(world);
  Loader loader(world, files, shelf);
  const std::string relative = "scenes/" + file;
  const JsonFile& doc = files.read(relative);
  if (doc.ok())
    loader.scene(doc.doc, files.display(relative));
  else
    loader.fail(doc.error);
  return loader.finish();
}

LoadResult loadSceneJson(World& world, AssetFiles& files, TemplateShelf& shelf, const json& doc,
                         const std::string& display) {
  BuildScope building(world);
  Loader loader(world, files, shelf);
  // A bare list is wrapped as the "objects" of a scene document, so [x] is read like {"objects":
  // [x]}.
  if (doc.is_array()) {
    json wrapped = json::object();
    wrapped["objects"] = doc;
    loader.scene(wrapped, display);
  } else {
    loader.scene(doc, display);
  }
  return loader.finish();
}

LoadResult loadTemplateFile(World& world, AssetFiles& files, TemplateShelf& shelf,
                            const std::string& path) {
  BuildScope building(world);
  Loader loader(world, files, shelf);
  ObjectRef root = loader.shelve(path, {"loadTemplate(\"" + path + "\")", "", ""});
  LoadResult out = loader.finish();
  // The root is added only after finish succeeds, because on a fault finish has destroyed a root
  // built by this load. A template already on the shelf is returned the same way.
  if (out.ok() && root.get()) out.roots.push_back(root);
  return out;
}

}  // namespace engine
