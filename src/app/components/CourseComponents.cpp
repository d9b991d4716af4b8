/*
 * Registers what a course is built from: the level and background factories, sections, terrain,
 * the egg tutorial and the objects placed along the track. Registration only makes the types known
 * to content; it creates none of them.
 */
#include "app/Components.h"
#include "course/BackgroundFactory.h"
#include "course/InGameTutorialDontDropEgg.h"
#include "course/LevelFactory.h"
#include "course/objects/LevelObjectCoinFactory.h"
#include "course/objects/LevelObjectCrumblePlankFactory.h"
#include "course/objects/LevelObjectLiftFactory.h"
#include "course/objects/LevelObjectScoreTriggerFactory.h"
#include "course/objects/LevelObjectVerticalBumperFactory.h"
#include "course/objects/LevelObjectWordCharacterFactory.h"
#include "course/terrain/Terrain.h"
#include "course/terrain/TerrainData.h"

namespace Tervallo::App {

void AddCourseComponents(ComponentTypes& types) {
    using namespace Game::Level;
    using namespace Game::LevelObject;
    types.Add<LevelFactory, LevelSection, BackgroundFactory, InGameTutorialDontDropEgg, Terrain, TerrainData>();
    // Each kind of course object is registered as a set: the object, its factory and its spawn
    // data. A new kind that follows this pattern needs all three here.
    types.Add<LevelObjectCoin, LevelObjectCoinFactory, LevelObjectCoinSpawnData>();
    // CollisionForwarder is the one addition to a set, and sits with the score trigger.
    types.Add<LevelObjectScoreTrigger, LevelObjectScoreTriggerFactory, LevelObjectScoreTriggerSpawnData,
              CollisionForwarder>();
    types.Add<LevelObjectWordCharacter, LevelObjectWordCharacterFactory, LevelObjectWordCharacterSpawnData>();
    types.Add<LevelObjectCrumblePlank, LevelObjectCrumblePlankFactory, LevelObjectCrumblePlankSpawnData>();
    types.Add<LevelObjectVerticalBumper, LevelObjectVerticalBumperFactory, LevelObjectVerticalBumperSpawnData>();
    types.Add<LevelObjectLift, LevelObjectLiftFactory, LevelObjectLiftSpawnData>();
}

} // namespace Tervallo::App
