#include <cmath>
#include <sstream>

#include "app/autoplay/invariant_set.h"
#include "game/save/user_data_manager.h"

namespace kunai {
namespace {

std::string Problem(const char* currency, float amount) {
    if (std::isfinite(amount) && amount >= 0)
        return {};
    std::ostringstream text;
    text << "the wallet holds " << amount << " " << currency;
    return text.str();
}

// No price, reward or restore may leave the wallet below zero or outside the numbers.
class Wallet : public Invariant {
  public:
    const char* name() const override { return "wallet"; }
    std::string Check(Game&) override {
        const UserDataManager& user = *UserDataManager::instance();
        if (std::string gold = Problem("gold", user.CurrentGold()); !gold.empty())
            return gold;
        return Problem("diamonds", user.CurrentDiamond());
    }
};

}  // namespace

std::unique_ptr<Invariant> MakeWalletInvariant() {
    return std::make_unique<Wallet>();
}

}  // namespace kunai
