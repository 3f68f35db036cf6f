/*
 * Passes the owning object to the host's DontDestroyOnLoad on Awake.
 */
#include "framework/dont_destroy.hpp"

#include "host/game_object.hpp"

namespace Kelvra::Core {

void DontDestroy::Awake() { gameObject()->DontDestroyOnLoad(); }

}  // namespace Kelvra::Core
