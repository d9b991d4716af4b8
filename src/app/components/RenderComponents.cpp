/*
 * Registers the engine's drawing components, from the camera and light to meshes, blob shadows,
 * particles and clip playback.
 */
#include "app/Components.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Tervallo::App {

void AddRenderComponents(ComponentTypes& types) {
    types.Add<BlobShadow, Camera, ClipPlayer, Light, MeshRenderer, ParticleSystem>();
}

} // namespace Tervallo::App
