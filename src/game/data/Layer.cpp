// The game layer's library needs one translation unit before the game's own classes arrive.
namespace game {
}
