#pragma once
// Registers the drawing components with the type registry (idempotent).
namespace engine {
void registerRenderTypes();
}  // namespace engine
