/*
 * Turns the JSON of one object into world objects, recursing through children and nested
 * templates. build picks the plain or the template route; both create the object first, then apply
 * its keys, its components and last its children, which need it as their parent. Faults go to the
 * shared LoadReport and building carries on where it can, so one load can report several mistakes.
 * Object references are not resolved while fields are filled: they are queued in PendingRefs under
 * the scope of the file that writes them, and buildTemplate resolves a template's paths once its
 * tree stands.
 */
#include "engine/data/object_builder.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/data/asset_path.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr const char* kObjectKeys =
    "name, tag, active, position, rotation, scale, components, children (and template, set "
    "for a copy of a template)";

// Used for messages only. An object without a name shows as "?", so an unnamed child of "HERO" is
// reported as "HERO/?".
std::string childPath(const std::string& parent, const std::string& name) {
  const std::string shownName = name.empty() ? "?" : name;
  return parent.empty() ? shownName : parent + "/" + shownName;
}

std::string fieldList(const TypeInfo& type) {
  if (type.fields.empty()) return type.name + " has no fields";
  std::string out = type.name + " has ";
  for (size_t i = 0; i < type.fields.size(); ++i) out += (i ? ", " : "") + type.fields[i].name;
  return out;
}

std::string componentList(const Object& o) {
  if (o.components().empty()) return "it has no components";
  std::string out = "it has ";
  for (size_t i = 0; i < o.components().size(); ++i)
    out += (i ? ", " : "") + o.components()[i]->type().name;
  return out;
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

ObjectRef ObjectBuilder::make(const std::string& name, ObjectRef parent, bool asTemplate) {
  return asTemplate ? world_.createTemplate(name, parent) : world_.create(name, parent);
}

ObjectRef ObjectBuilder::build(const json& j, const DataPlace& at, ObjectRef parent, int scope,
                               bool asTemplate, const std::string& defaultName) {
  if (!j.is_object()) {
    report_.error(at, "expected an object such as {\"name\": \"Box\"}, got " + shown(j));
    return {};
  }
  // The mere presence of the key decides, whatever its value; buildInstance reports a "template"
  // that is not text.
  return j.contains("template") ? buildInstance(j, at, parent, scope, asTemplate, defaultName)
                                : buildPlain(j, at, parent, scope, asTemplate, defaultName);
}

// Leaves name untouched on failure, so the caller goes on with its default. "/" is refused because
// namedDescendant splits paths on it and could never reach such a child.
bool ObjectBuilder::readName(const json& j, const DataPlace& at, std::string& name) {
  if (!j.is_string() || j.get<std::string>().empty()) {
    report_.error(at, "expected a name in quotes, got " + shown(j));
    return false;
  }
  if (j.get<std::string>().find('/') != std::string::npos) {
    report_.error(at, "a name cannot hold \"/\" (it joins names in object paths), got " + shown(j));
    return false;
  }
  name = j.get<std::string>();
  return true;
}

// "set" and "add" arrive here only from buildPlain, since buildInstance handles both itself; that
// is why they get their own hint instead of the general message.
void ObjectBuilder::unknownKey(const std::string& key, const DataPlace& at) {
  if (key == "set")
    report_.error(at, "\"set\" changes the fields of a copy and goes with \"template\"");
  else if (key == "add")
    report_.error(at,
                  "\"add\" puts components on the children of a copy and goes with "
                  "\"template\"");
  else
    report_.error(at, "unknown key \"" + key + "\"; an object takes " + kObjectKeys);
}

ObjectRef ObjectBuilder::buildPlain(const json& j, const DataPlace& at, ObjectRef parent, int scope,
                                    bool asTemplate, const std::string& defaultName) {
  std::string name = defaultName;
  // A missing name is a fault only when there is no default, while a bad one is always reported.
  // Either way the object is still built, so that faults further inside it are found in the same
  // load.
  if (auto n = j.find("name"); n != j.end())
    readName(*n, at.key("name"), name);
  else if (defaultName.empty())
    report_.error(at, "an object needs a \"name\"");
  ObjectRef ref = make(name, parent, asTemplate);
  DataPlace here = at;
  here.object = childPath(at.object, name);
  for (const auto& [key, value] : j.items()) {
    if (key == "name" || key == "components" || key == "children") continue;
    if (!applyProperty(*ref, key, value, here.key(key))) unknownKey(key, here.key(key));
  }
  addComponents(*ref, j, here, scope);
  addChildren(ref, j, here, scope, asTemplate);
  return ref;
}

ObjectRef ObjectBuilder::buildInstance(const json& j, const DataPlace& at, ObjectRef parent,
                                       int scope, bool asTemplate, const std::string& defaultName) {
  // The default matters when a template file's root is itself a copy. If
  // templates/fighter/boss.json holds {"template": "fighter/hero"}, the root is renamed "boss";
  // with neither a name nor a default, the copy keeps the name its template gave it.
  std::string name = defaultName;
  if (auto n = j.find("name"); n != j.end()) readName(*n, at.key("name"), name);
  const json& t = j.at("template");
  std::string path;
  if (t.is_string())
    path = t.get<std::string>();
  else
    report_.error(at.key("template"),
                  "expected a template path such as \"fighter/hero\", got " + shown(t));
  // The copy's real name is not known before it is built, so an unnamed one is shown under the
  // last part of its template path.
  DataPlace usedAt = at.key("template");
  usedAt.object = childPath(at.object, name.empty() ? std::string(lastPart(path)) : name);
  ObjectRef root = path.empty() ? ObjectRef{} : buildTemplate(path, usedAt, parent, asTemplate);
  const bool broken = !root.get();
  if (broken) {
    root = make(name.empty() ? std::string(lastPart(path)) : name, parent, asTemplate);
    pending_.markBroken(root);
  } else if (!name.empty()) {
    root->setName(name);
  }
  DataPlace here = at;
  // Taken from the built object, because without a name here the template decides what it is
  // called.
  here.object = childPath(at.object, root->name());
  for (const auto& [key, value] : j.items()) {
    if (key == "name" || key == "template" || key == "components" || key == "children") continue;
    if (key == "set") {
      if (!broken) applyOverrides(*root, value, here.key("set"), scope);
    } else if (key == "add") {
      if (!broken) addToChildren(*root, value, here.key("add"), scope);
    } else if (!applyProperty(*root, key, value, here.key(key))) {
      unknownKey(key, here.key(key));
    }
  }
  // These come on top of what the template brought. They use the scope of the file that writes the
  // copy, so their paths are read from there and not from the template's root.
  addComponents(*root, j, here, scope);
  addChildren(root, j, here, scope, asTemplate);
  return root;
}

ObjectRef ObjectBuilder::buildTemplate(const std::string& path, const DataPlace& usedAt,
                                       ObjectRef parent, bool asTemplate,
                                       std::string_view component, std::string_view field) {
  // The extension is added further down, so "fighter/hero.json" would otherwise be looked up as
  // "fighter/hero.json.json".
  if (!isPlainRelativePath(path) || endsWith(path, ".json")) {
    report_.error(usedAt,
                  "\"" + path +
                      "\" is not a template path; write the path below assets/templates "
                      "without \".json\", such as \"fighter/hero\"",
                  component, field);
    return {};
  }
  // Only templates still being expanded count, so two copies side by side are fine. The chain
  // starts at the repeated entry: with a, b and c open, asking for b again gives "b -> c -> b".
  if (auto it = std::find(expanding_.begin(), expanding_.end(), path); it != expanding_.end()) {
    std::string chain;
    for (; it != expanding_.end(); ++it) chain += *it + " -> ";
    report_.error(usedAt,
                  "template cycle: " + chain + path + " (a template cannot hold a copy of itself)",
                  component, field);
    return {};
  }
  const std::string file = "templates/" + path + ".json";
  const JsonFile& doc = files_.read(file);
  if (doc.missing) {
    report_.error(usedAt,
                  "template \"" + path + "\" not found: there is no " + files_.display(file),
                  component, field);
    return {};
  }
  if (!doc.ok()) {
    report_.line(doc.error);
    return {};
  }
  // The early returns all come before this push, so it stays paired with the pop below.
  expanding_.push_back(path);
  // Each copy gets a scope of its own, so "." in two copies of one template means two different
  // roots. The scope must exist before the build, because fields queue their references under it.
  const int scope = pending_.templateScope();
  // The place starts afresh with the template's file and an empty object path, so faults inside
  // are reported where they are written, not where the copy is used.
  ObjectRef root = build(doc.doc, {files_.display(file), "", ""}, parent, scope, asTemplate,
                         std::string(lastPart(path)));
  expanding_.pop_back();
  pending_.setRoot(scope, root);
  pending_.resolvePaths(scope, report_);
  return root;
}

// The result tells whether the key is known, not whether the value was good. A bad value is
// reported here and still gives true, which spares the caller a second, misleading "unknown key"
// message. Serves both an object's own keys and the last part of a "set" key.
bool ObjectBuilder::applyProperty(Object& o, std::string_view key, const json& value,
                                  const DataPlace& at) {
  std::string error;
  long item = -1;
  if (key == "tag") {
    if (value.is_string() && !value.get<std::string>().empty())
      o.setTag(value.get<std::string>());
    else
      report_.error(at, "expected a tag name in quotes, got " + shown(value));
  } else if (key == "active") {
    if (value.is_boolean())
      o.setActive(value.get<bool>());
    else
      report_.error(at, "expected true or false, got " + shown(value));
  } else if (key == "position") {
    Vec3 p;
    if (readValue(FieldKind::Vec3, &p, value, error, item))
      o.setLocalPosition(p);
    else
      report_.error(at, error);
  } else if (key == "rotation") {
    float degrees = 0;
    if (readValue(FieldKind::Float, &degrees, value, error, item))
      o.setLocalRotation(degrees);
    else
      report_.error(at, "expected degrees (a number), got " + shown(value));
  } else if (key == "scale") {
    Vec3 s{1, 1, 1};
    float uniform = 1;
    bool good = false;
    if (value.is_number()) {
      good = readValue(FieldKind::Float, &uniform, value, error, item);
      // A single number scales x and y only: 2 becomes (2, 2, 1).
      s = {uniform, uniform, 1};
    } else if (readValue(FieldKind::Vec3, &s, value, error, item)) {
      good = true;
      // Two numbers leave the depth unscaled: [2, 3] becomes (2, 3, 1), whatever readValue put in
      // z.
      if (value.size() == 2) s.z = 1;
    }
    if (good)
      o.setLocalScale(s);
    else
      report_.error(at, "expected a number, [sx, sy] or [sx, sy, sz], got " + shown(value));
  } else {
    return false;
  }
  return true;
}

void ObjectBuilder::addComponents(Object& o, const json& j, const DataPlace& at, int scope) {
  auto list = j.find("components");
  if (list == j.end()) return;
  const DataPlace listAt = at.key("components");
  if (!list->is_array()) {
    report_.error(listAt,
                  "expected a list of components [{\"type\": ...}, ...], got " + shown(*list));
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) addComponent(o, (*list)[i], listAt.index(i), scope);
}

void ObjectBuilder::addComponent(Object& o, const json& c, const DataPlace& at, int scope) {
  if (!c.is_object()) {
    report_.error(at, "expected a component such as {\"type\": \"Body\", ...}, got " + shown(c));
    return;
  }
  auto t = c.find("type");
  if (t == c.end() || !t->is_string()) {
    report_.error(at, "a component needs a \"type\" in quotes");
    return;
  }
  const std::string typeName = t->get<std::string>();
  // An unknown type drops the whole component, and its other keys are not looked at.
  const TypeInfo* type = types().find(typeName);
  if (!type) {
    report_.error(at.key("type"), "unknown component type \"" + typeName + "\"");
    return;
  }
  // The component is attached first and filled in place. Only the keys that are present are
  // written, so the rest keep the values it was created with.
  Component& component = o.addComponent(*type);
  for (const auto& [key, value] : c.items())
    if (key != "type") fillField(component, key, value, at.key(key), scope);
}

void ObjectBuilder::addChildren(ObjectRef o, const json& j, const DataPlace& at, int scope,
                                bool asTemplate) {
  auto list = j.find("children");
  if (list == j.end()) return;
  const DataPlace listAt = at.key("children");
  if (!list->is_array()) {
    report_.error(listAt, "expected a list of objects, got " + shown(*list));
    return;
  }
  // No default name is passed, so a plain child must bring its own. An entry that is not an object
  // is reported by build and skipped; the others are still built.
  for (size_t i = 0; i < list->size(); ++i)
    build((*list)[i], listAt.index(i), o, scope, asTemplate);
}

// Splits each key at its last "/" and then at the first "." after it: "Torso/Arm/Body.mass" walks
// to Torso/Arm, picks its Body and fills mass. Without a "/" the target is the copy's root, and
// without a "." the last part must be an object property.
void ObjectBuilder::applyOverrides(Object& root, const json& set, const DataPlace& at, int scope) {
  if (!set.is_object()) {
    report_.error(at, "expected {\"Child/Component.field\": value, ...}, got " + shown(set));
    return;
  }
  for (const auto& [key, value] : set.items()) {
    // A fresh copy for each key, because namedDescendant rewrites its object path.
    DataPlace keyAt = at.key(key);
    const size_t slash = key.rfind('/');
    const std::string last = slash == std::string::npos ? key : key.substr(slash + 1);
    Object* target =
        slash == std::string::npos ? &root : namedDescendant(root, key.substr(0, slash), keyAt);
    if (!target) continue;
    // Searched only behind the last "/", so a dot in the name of a child along the path does no
    // harm.
    const size_t dot = last.find('.');
    if (dot == std::string::npos) {
      if (!applyProperty(*target, last, value, keyAt))
        report_.error(keyAt, "\"" + key +
                                 "\" should end in Component.field, or in tag, active, position, "
                                 "rotation or scale");
      continue;
    }
    if (Component* c = overrideTarget(*target, last.substr(0, dot), keyAt))
      fillField(*c, last.substr(dot + 1), value, keyAt, scope);
  }
}

// Reaches descendants only by name; the copy's own root gets its extra components through
// "components". The scope is that of the file holding the "add".
void ObjectBuilder::addToChildren(Object& root, const json& add, const DataPlace& at, int scope) {
  if (!add.is_object()) {
    report_.error(at, "expected {\"Child/Path\": [components...], ...}, got " + shown(add));
    return;
  }
  for (const auto& [path, list] : add.items()) {
    DataPlace keyAt = at.key(path);
    Object* target = namedDescendant(root, path, keyAt);
    if (!target) continue;
    if (!list.is_array()) {
      report_.error(keyAt,
                    "expected a list of components [{\"type\": ...}, ...], got " + shown(list));
      continue;
    }
    for (size_t i = 0; i < list.size(); ++i) addComponent(*target, list[i], keyAt.index(i), scope);
  }
}

// Each step needs exactly one child of that name. Two children named "Arm" are a fault, not a
// silent choice of the first, since the edit might land on the wrong one.
Object* ObjectBuilder::namedDescendant(Object& root, const std::string& path, DataPlace& at) {
  Object* target = &root;
  std::string walked = at.object;
  for (const std::string& part : split(path, '/')) {
    int count = 0;
    Object* next = nullptr;
    // The counter moves only when the name matches, so next keeps the first match while count ends
    // as the full number for the message.
    for (const ObjectRef& c : target->children())
      if (Object* child = c.get(); child && child->name() == part && count++ == 0) next = child;
    if (count != 1) {
      // The place is set to the last object reached, where the walk stopped.
      at.object = walked;
      report_.error(at, count == 0 ? "\"" + walked + "\" has no child \"" + part + "\""
                                   : "\"" + walked + "\" has " + std::to_string(count) +
                                         " children named \"" + part + "\"");
      return nullptr;
    }
    target = next;
    walked += "/" + part;
  }
  at.object = walked;
  return target;
}

// "Body" is the first component of that type, "Body[1]" the second.
Component* ObjectBuilder::overrideTarget(Object& o, const std::string& typeSpec,
                                         const DataPlace& at) {
  std::string typeName = typeSpec;
  size_t nth = 0;
  if (size_t open = typeSpec.find('['); open != std::string::npos) {
    typeName = typeSpec.substr(0, open);
    // For "Body[1]" this takes one character from position 5, "1". For "Body[" the unsigned length
    // wraps round to a huge value, substr gives an empty string, and the check below refuses it.
    const std::string digits = typeSpec.substr(open + 1, typeSpec.size() - open - 2);
    // At most five digits pass, so the largest index is 99999 and std::stoul cannot throw.
    const bool plain =
        typeSpec.back() == ']' && !digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
        digits.size() < 6;
    if (!plain) {
      report_.error(at, "\"" + typeSpec +
                            "\" should be a component type, or Type[n] for the n-th "
                            "one counting from 0");
      return nullptr;
    }
    nth = std::stoul(digits);
  }
  size_t seen = 0;
  // seen advances only on components of the named type. For "Body[1]" the first Body raises it to
  // 1 and the second is returned, whatever other types lie between them.
  for (const auto& c : o.components())
    if (c->type().name == typeName && seen++ == nth) return c.get();
  report_.error(at, "no component " + typeSpec + " to set here; " + componentList(o), typeName);
  return nullptr;
}

// Writes one value into a component, for a component's own keys and for "set" alike. Values are
// stored at once; object references are queued until their targets exist.
void ObjectBuilder::fillField(Component& c, std::string_view name, const json& value,
                              const DataPlace& at, int scope) {
  const TypeInfo& type = c.type();
  const FieldInfo* f = type.field(name);
  if (!f) {
    // Looked at only after the type's own fields, so a field registered as "enabled" would win
    // over the component's switch.
    if (name == "enabled") {
      if (value.is_boolean())
        c.setEnabled(value.get<bool>());
      else
        report_.error(at, "expected true or false, got " + shown(value), type.name, name);
    } else {
      report_.error(at, "unknown field; " + fieldList(type), type.name, name);
    }
    return;
  }
  void* address = f->address(c);
  // The field may have been written before, by the template this is a copy of. A reference still
  // waiting for that older value would otherwise overwrite the new one later.
  pending_.cancel(address);
  std::string error;
  if (f->kind == FieldKind::Object) {
    auto* slot = static_cast<ObjectRef*>(address);
    RefText ref;
    if (!readRef(value, ref, error)) return report_.error(at, error, type.name, f->name);
    *slot = {};
    // A written null just leaves the slot empty. Anything else waits with the slot's raw address,
    // so the component must neither move nor go away until the reference is resolved.
    if (ref.kind != RefText::Kind::None)
      pending_.add({slot, nullptr, 0, ref, scope, at, type.name, f->name});
  } else if (f->kind == FieldKind::ObjectList) {
    auto* list = static_cast<std::vector<ObjectRef>*>(address);
    if (!value.is_array())
      return report_.error(
          at, "expected a list of object paths, templates or nulls, got " + shown(value), type.name,
          f->name);
    // Sized before anything is queued, because each waiting reference holds the list and an index
    // into it. ["A", null, "B"] makes three slots and queues 0 and 2; null and faulty elements
    // stay empty and the others keep their positions.
    list->assign(value.size(), {});
    for (size_t i = 0; i < value.size(); ++i) {
      RefText ref;
      if (!readRef(value[i], ref, error))
        report_.error(at.index(i), error, type.name, f->name);
      else if (ref.kind != RefText::Kind::None)
        pending_.add({nullptr, list, i, ref, scope, at.index(i), type.name, f->name});
    }
  } else {
    long item = -1;
    // checkIds reads the ids back from the field, so it runs only after a successful read.
    if (!readValue(f->kind, address, value, error, item))
      report_.error(item >= 0 ? at.index(static_cast<size_t>(item)) : at, error, type.name,
                    f->name);
    else
      checkIds(*f, address, at, type.name);
  }
}

// Only reports: the id is already stored in the field and stays there.
void ObjectBuilder::checkIds(const FieldInfo& f, void* address, const DataPlace& at,
                             std::string_view component) {
  const AssetIds& ids = files_.ids();
  auto check = [&](const std::function<bool(std::string_view)>& known, const std::string& id,
                   const DataPlace& where, const char* what) {
    // An empty id means nothing was chosen and passes, as does any id when no check is set.
    if (known && !id.empty() && !known(id))
      report_.error(where, std::string("no ") + what + " \"" + id + "\"", component, f.name);
  };
  // In a list each element is checked at its own index, so one wrong entry is reported by its
  // position and the rest are still looked at.
  if (f.kind == FieldKind::Art)
    check(ids.art, static_cast<ArtId*>(address)->id, at, "art");
  else if (f.kind == FieldKind::Sound)
    check(ids.sound, static_cast<SoundId*>(address)->id, at, "sound");
  else if (f.kind == FieldKind::ArtList)
    for (size_t i = 0; const ArtId& art : *static_cast<std::vector<ArtId>*>(address))
      check(ids.art, art.id, at.index(i++), "art");
}

}  // namespace engine
