#include "game/core/data_manager.h"

namespace kunai {

void DataManager::Load(std::function<void()> action) {
    action();
}

}  // namespace kunai
