#pragma once
// Loads scenes, the parts they include and templates from the JSON files
// under assets/ into a World. Comments (// and /* */) are allowed.
//
// A scene, assets/scenes/<file> (listed in scenes.json):
//   { "include": ["fight/furniture"], "objects": [ <object>, ... ] }
// An include names a part, assets/scenes/parts/<name>.json, of the same shape;
// its objects join the scene's top level before the scene's own. Parts may
// include parts; a part met twice is built once; a cycle is an error.
//
// An object:
//   { "name": "HERO", "tag": "Hero", "active": true,
//     "position": [x, y] or [x, y, z], "rotation": degrees,
//     "scale": s or [sx, sy] or [sx, sy, sz],
//     "components": [ { "type": "Stats", "enabled": true, "maxHp": 100 }, ... ],
//     "children": [ <object>, ... ] }
// Only "name" is required; a name cannot hold "/".
//
// A copy of a template:
//   { "template": "fighter/hero", "name": "HERO", "position": [0, 1],
//     "set": { "Stats.maxHp": 120, "_BodyMain/Controll.speed": 12,
//              "_BodyMain/Collider[1].radius": 0.3, "Shield/active": false },
//     "components": [ ... ], "children": [ ... ] }
// takes the template's root and everything below it. "name" defaults to the
// template's; "tag", "active", "position", "rotation", "scale" replace the
// root's; "set" changes what is below: a key is a child path (names joined by
// "/", from the root), then "/" and either Component.field (Type[n] for the
// n-th component of that type, from 0) or one of tag, active, position,
// rotation, scale; keys without "/" address the root. "components" and
// "children" are added to the root.
//
// A template, assets/templates/<path>.json, is one object (the root, named
// after the file unless it says otherwise) with its children; it may itself be
// a copy of another template with changes. Each template is built once per
// World and kept for the run as template objects (see TemplateShelf).
//
// Field values, by kind: numbers; whole numbers (3.0 passes, 3.5 does not);
// true/false; texts; [x, y] for Vec2 and [x, y] or [x, y, z] for Vec3;
// colours as [r, g, b] or [r, g, b, a] with channels from 0 to 1, or
// "#rrggbb" / "#rrggbbaa"; art ids and sounds as texts; lists as arrays. An
// object reference is a path, a template or null:
//   "HERO/_BodyMain"         in a scene: from a top-level object of the scene
//   "_BodyMain/Arm", "."     in a template: from its root; "." is the root
//   {"template": "weapons/sword"}  the template itself (for World::instantiate)
// A path is read in the terms of the file it is written in, "set" values too.
// Inside a template a path into the template becomes, in each copy, a path
// into that copy.
//
// Loading runs in two phases: build everything, then resolve every reference.
// Every fault is reported, each once: unknown keys, component types and
// fields, wrong values, paths leading nowhere or to several objects, missing
// files, include and template cycles, files that are not JSON (with
// line:column). A line reads, for example:
//   assets/scenes/arena.json: objects[2].children[0].components[1].speed:
//   object "HERO/_BodyMain", component Controll, field "speed": expected a number, got "fast"
// A load with any fault builds nothing that stays: what it built is destroyed.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/asset_files.h"
#include "engine/data/template_shelf.h"

namespace engine {

struct LoadResult {
  std::vector<ObjectRef> roots;     // the top-level objects built (a template: its root)
  std::vector<std::string> errors;  // empty when the load succeeded
  bool ok() const { return errors.empty(); }
  std::string text() const;  // the errors, one per line
};

// Builds assets/scenes/<file>. The objects are not awakened.
LoadResult loadSceneFile(World& world, AssetFiles& files, TemplateShelf& shelf,
                         const std::string& file);
// Builds a scene document given in code ({"include": ..., "objects": ...} or
// just the list of objects); display names it in messages.
LoadResult loadSceneJson(World& world, AssetFiles& files, TemplateShelf& shelf,
                         const nlohmann::json& doc, const std::string& display);
// The template at assets/templates/<path>.json, loaded into the shelf unless
// it is there already.
LoadResult loadTemplateFile(World& world, AssetFiles& files, TemplateShelf& shelf,
                            const std::string& path);

}  // namespace engine
