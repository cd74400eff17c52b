#pragma once
// Which bodies Box2D treats as bullets in a step. Its time-of-impact pass
// looks over every contact of the world again for each impact it finds, so
// every bullet costs the whole world time, not just its own contacts. A body
// the data marks as a bullet (a weapon) is one for a step only when it, or a
// dynamic body it touches or may touch (every contact, touching or not), moves
// fast enough to cross kTunnelDepth in that step; slower than that the
// ordinary step catches the contact. Box2D meets static and kinematic shapes
// continuously whether the body is a bullet or not.
struct b2Body;

namespace engine::physics {

// The fastest any point of the body's shapes moves, m/s.
float pointSpeed(const b2Body& body);
// Whether the body needs continuous collision with the dynamic bodies it may
// meet during a step of step seconds.
bool needsContinuous(const b2Body& body, float step);

}  // namespace engine::physics
