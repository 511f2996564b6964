/*
 * Appends services and reads them by position, raising negatives to 0 before the unsigned
 * conversion.
 */
#include "model/CHospitalItemList.h"

void CHospitalItemList::insertHospitalItem(const CHospitalItem& service) { append(service); }

CHospitalItem CHospitalItemList::getHospitalItemByOrder(int n) const {
    const std::size_t pos = n <= 0 ? 0 : static_cast<std::size_t>(n);
    return pos < size() ? records_[pos] : CHospitalItem();
}
