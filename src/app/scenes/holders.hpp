#pragma once
// Templates of the shared sound and music holders that the home scene clones when they are
// missing: their audio sources and the clips of the registered sounds ("sounds/...").

#include "host/resources.hpp"

namespace holders {

host::Template SoundBaseTemplate();
host::Template MusicBaseTemplate();

}  // namespace holders
