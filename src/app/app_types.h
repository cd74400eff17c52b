#pragma once
// Registers the app's own components: the Sandbox's reward demo (idempotent).
namespace app {

void registerAppTypes();

}  // namespace app
