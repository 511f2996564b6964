/*
 * Builds a status and scales the strength of its effects in place.
 */
#include "model/CStatus.h"

#include <utility>

#include "model/ModelMath.h"

CStatus::CStatus(int id, std::string name, StatusType type, int duringHour, int maxDuringHour, int effectImageCount)
    : id_(id),
      name_(std::move(name)),
      type_(type),
      duringHour_(duringHour),
      maxDuringHour_(maxDuringHour),
      effectImageCount_(effectImageCount) {}

void CStatus::increaseEffectRate(float f) {
    // The loop reaches the fields through their addresses, so a rate missing from this list would
    // stay unscaled.
    for (float* rate : {&increaseHpRate_, &decreaseHpRate_, &increaseMpRate_, &decreaseMpRate_, &mhpIncreaseRate_,
                        &mmpIncreaseRate_, &feelIncreaseRate_, &atkIncreaseRate_, &matkIncreaseRate_,
                        &atkDecreaseRate_, &matkDecreaseRate_, &defIncreaseRate_, &mdefIncreaseRate_,
                        &defDecreaseRate_, &mdefDecreaseRate_, &escapeRateIncreaseRate_}) {
        *rate = *rate * f;
    }
    for (int* stat : {&increaseStr_, &decreaseStr_, &increaseVit_, &decreaseVit_, &increaseDex_, &decreaseDex_,
                      &increaseInt_, &decreaseInt_}) {
        *stat = truncateToInt(static_cast<float>(*stat) * f);
    }
}
