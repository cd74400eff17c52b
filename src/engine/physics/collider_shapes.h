#pragma once
// Turns a collider's fields into Box2D shapes in the frame of the body they
// go on, with the object's scale and its place below the body baked in.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <vector>

#include "engine/physics/body_frame.h"

namespace engine {

class Collider2D;

struct ShapeSet {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  bool empty() const { return circles.empty() && polygons.empty(); }
};

// False, with the reason in error, when the fields make no usable shape.
bool buildShapes(const Collider2D& collider, const BodyFrame& frame, ShapeSet& out,
                 std::string& error);

}  // namespace engine
