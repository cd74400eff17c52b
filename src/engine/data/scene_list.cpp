/*
 * Turns the scene list document into a SceneList, collecting faults instead of stopping at the
 * first. readSceneList reads the file through AssetFiles, walks "scenes" in either form and hands
 * each name and file pair to addEntry, which alone fills names and files. "first" is settled last
 * because it is checked against the files map filled by then. A bad entry costs only itself; an
 * unreadable file or a non-object document leaves the list empty with an error.
 */
#include "engine/data/scene_list.h"

#include "engine/data/asset_path.h"
#include "engine/data/field_reader.h"
#include "engine/json/load_report.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The size test must come first: with a shorter s the subtraction would wrap around and substr
// would throw. "a.js" (4 characters) against ".json" (5) stops there.
bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Names and files grow together here, so every listed name has a file. On a duplicate the earlier
// entry stays.
void addEntry(SceneList& list, LoadReport& report, const DataPlace& at, const std::string& name,
              const std::string& file) {
  if (name.empty()) {
    report.error(at, "a scene needs a name");
  } else if (list.files.count(name)) {
    report.error(at, "scene \"" + name + "\" is listed twice");
  } else if (!isPlainRelativePath(file) || !endsWith(file, ".json")) {
    report.error(at, "scene \"" + name + "\": \"" + file +
                         "\" is not a plain file name below assets/scenes (a relative path "
                         "ending in \".json\", without \"..\", a leading \"/\" or \"\\\"); "
                         "the scene is left out");
  } else {
    list.names.push_back(name);
    list.files.emplace(name, file);
  }
}

}  // namespace

SceneList readSceneList(AssetFiles& files) {
  SceneList list;
  LoadReport report;
  const std::string relative = "scenes/scenes.json";
  const JsonFile& file = files.read(relative);
  const DataPlace at{files.display(relative), "", ""};
  if (!file.ok()) {
    // Goes straight into list.errors, since this return skips the copy from report at the end.
    list.errors.push_back(file.error);
    return list;
  }
  const json& doc = file.doc;
  if (!doc.is_object()) {
    report.error(at, "expected {\"first\": ..., \"scenes\": {...}}, got " + shown(doc));
  } else {
    for (const auto& [key, value] : doc.items())
      if (key != "first" && key != "scenes")
        report.error(at.key(key),
                     "unknown key \"" + key + "\"; the list holds \"first\" and \"scenes\"");
    const auto scenes = doc.find("scenes");
    const DataPlace scenesAt = at.key("scenes");
    if (scenes == doc.end()) {
      report.error(at, "\"scenes\" is missing");
    } else if (scenes->is_object()) {
      for (const auto& [name, value] : scenes->items()) {
        if (value.is_string())
          addEntry(list, report, scenesAt.key(name), name, value.get<std::string>());
        else
          report.error(scenesAt.key(name), "expected a file name in quotes, got " + shown(value));
      }
    } else if (scenes->is_array()) {
      // The file name is derived, so "Arena" gives "Arena.json" and still passes the path check in
      // addEntry.
      for (size_t i = 0; i < scenes->size(); ++i) {
        const json& name = (*scenes)[i];
        if (name.is_string())
          addEntry(list, report, scenesAt.index(i), name.get<std::string>(),
                   name.get<std::string>() + ".json");
        else
          report.error(scenesAt.index(i), "expected a scene name in quotes, got " + shown(name));
      }
    } else {
      report.error(scenesAt, "expected {\"Name\": \"file.json\", ...} or [\"Name\", ...], got " +
                                 shown(*scenes));
    }
    // A "first" that is present but wrong leaves list.first empty; only a missing one falls back
    // to the front name.
    if (auto first = doc.find("first"); first != doc.end()) {
      if (first->is_string() && list.files.count(first->get<std::string>()))
        list.first = first->get<std::string>();
      else
        report.error(at.key("first"), "expected the name of a listed scene, got " + shown(*first));
    } else if (!list.names.empty()) {
      list.first = list.names.front();
    }
  }
  list.errors = report.errors();
  return list;
}

}  // namespace engine
