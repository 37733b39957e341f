/*
 * Names a reward's data fields, with the resource and amount laid flat beside the multiplier.
 */
#include "progression/chest/reward.h"

#include "progression/economy/resource.h"

namespace tj {

void BaseReward::Describe(Fields& fields) {
    fields("resource", resourceItem);
    fields("amount", amount);
}

void ResourceReward::Describe(Fields& fields) {
    baseReward.Describe(fields);
    fields("multiplier", multiplier);
}

}  // namespace tj
