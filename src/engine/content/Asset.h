// Data that components share: materials, meshes, clips, databases. The ContentLibrary makes each asset once and
// owns it for the whole run, so a plain pointer to one never dangles.
#pragma once

#include "engine/base/Handle.h"

namespace Tervallo::inline Engine {

class Settings;

/// An asset is read from a JSON object through Declare. One with a file format of its own has instead
/// `static std::unique_ptr<T> Load(const ContentLibrary&, const std::string& name)`, which throws on a fault.
class Asset : public Tracked {
public:
    virtual ~Asset() = default;
    virtual void Declare(Settings& /*settings*/) {}
};

} // namespace Tervallo::inline Engine
