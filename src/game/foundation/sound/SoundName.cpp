/*
 * Turns a sound or music enumerator into the text of its name.
 */
#include "game/foundation/sound/SoundName.h"

#include "engine/core/EnumNames.h"

namespace vintral {

AudioName::AudioName(SoundName sound) : text(engine::EnumName(sound)) {}

AudioName::AudioName(MusicName music) : text(engine::EnumName(music)) {}

}  // namespace vintral
