// What the two 3D previews share: the parts of their car and egg that only some skins have, and their particles.
//
// Settings: carDecal, parcelModel1 (the plain egg), parcelModel2 (both two-coloured ones), parcelModel3Pattern (what
// the third model adds to the second).
#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Tervallo::inline Engine {
class ParticleSystem;
}
namespace Tervallo::Game::Skins {
class CarSkinData;
class ParcelSkinData;
} // namespace Tervallo::Game::Skins

namespace Tervallo::Game::SkinsStore {

struct PreviewModels {
    void Declare(Settings& in_settings);

    void ShowPartsOf(const Skins::CarSkinData& in_skinData) const;
    void ShowPartsOf(const Skins::ParcelSkinData& in_skinData) const;

    Handle<Node> CarDecal;
    Handle<Node> ParcelModel1;
    Handle<Node> ParcelModel2;
    Handle<Node> ParcelModel3Pattern;
};

/// Switches a container of a preview on or off, together with the particles that belong to it.
void SetPreviewShown(Node& in_container, std::span<const Handle<ParticleSystem>> in_particleSystems, bool in_isShown);

} // namespace Tervallo::Game::SkinsStore
