/*
 * Keeps one shelf of template roots per world, keyed by the world's address. Finding, storing and
 * removing all go through shelfOf, which first tests that the shelf's marker object still stands
 * in that world and erases the shelf if not, so stale roots are never handed out. Only forget
 * skips the test, since it drops the shelf either way.
 */
#include "engine/data/template_shelf.h"

#include <atomic>

namespace engine {
namespace {

// The counter is shared by all worlds and atomic, so no two calls return the same name; the first
// is "template shelf #1".
std::string newMarkerName() {
  static std::atomic<unsigned long long> next{0};
  return "template shelf #" + std::to_string(++next);
}

}  // namespace

TemplateShelf::Shelf* TemplateShelf::shelfOf(World& world, bool make) {
  auto it = shelves_.find(&world);
  if (it != shelves_.end()) {
    Object* marker = it->second.marker.get();
    if (marker && marker->isTemplate() && marker->name() == it->second.markerName)
      return &it->second;
    shelves_.erase(it);
  }
  if (!make) return nullptr;
  Shelf shelf;
  shelf.markerName = newMarkerName();
  shelf.marker = world.createTemplate(shelf.markerName);
  return &(shelves_[&world] = std::move(shelf));
}

ObjectRef TemplateShelf::find(World& world, std::string_view path) {
  Shelf* shelf = shelfOf(world, false);
  if (!shelf) return {};
  auto it = shelf->templates.find(path);
  return it == shelf->templates.end() ? ObjectRef{} : it->second;
}

void TemplateShelf::put(World& world, const std::string& path, ObjectRef root) {
  shelfOf(world, true)->templates[path] = root;
}

void TemplateShelf::remove(World& world, std::string_view path) {
  if (Shelf* shelf = shelfOf(world, false))
    if (auto it = shelf->templates.find(path); it != shelf->templates.end())
      shelf->templates.erase(it);
}

void TemplateShelf::forget(World& world) {
  shelves_.erase(&world);
}

}  // namespace engine
