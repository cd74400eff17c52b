#pragma once
// Registers the input components with the type registry (idempotent).
namespace engine {
void registerInputTypes();
}  // namespace engine
