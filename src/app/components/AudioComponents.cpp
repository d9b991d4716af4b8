/*
 * Registers the engine's sound source, so that content can name it.
 */
#include "app/Components.h"
#include "engine/audio/SoundSource.h"

namespace Tervallo::App {

void AddAudioComponents(ComponentTypes& types) {
    types.Add<SoundSource>();
}

} // namespace Tervallo::App
