/*
 * Holds the price, texts and effects of one hospital service as plain values. It applies nothing
 * itself: code that uses a service reads the effect fields and carries them out.
 */
#pragma once

#include <string>

// One hospital service.
class CHospitalItem {
public:
    // The default record: id -1, empty strings, numbers 0, statusID -1.
    CHospitalItem() = default;
    // The last five arguments are all ints, so swapping two of them still compiles; keep to this
    // order.
    CHospitalItem(int id, std::string name, int cost, std::string effectDescription, int HPHeal, int MPHeal,
                  int debufRecovery, int revive, int statusID);

    // A revival service (revive is non-zero).
    bool isRevive() const { return revive_ != 0; }

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    // The reference lives only as long as this record, so keep the copy returned by
    // getHospitalItemByOrder() while using the text.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getCost() const { return cost_; }
    void setCost(int cost) { cost_ = cost; }
    const std::string& getEffectDescription() const { return effectDescription_; }
    void setEffectDescription(const std::string& text) { effectDescription_ = text; }
    int getHPHeal() const { return HPHeal_; }
    void setHPHeal(int n) { HPHeal_ = n; }
    int getMPHeal() const { return MPHeal_; }
    void setMPHeal(int n) { MPHeal_ = n; }
    int getDebufRecovery() const { return debufRecovery_; }
    void setDebufRecovery(int n) { debufRecovery_ = n; }
    int getRevive() const { return revive_; }
    // Any non-zero value, negative ones included, makes isRevive() true.
    void setRevive(int n) { revive_ = n; }
    int getStatusID() const { return statusID_; }
    void setStatusID(int id) { statusID_ = id; }

private:
    // Stays -1 in the default record, which is how a caller can recognise a position past the end
    // of the list.
    int id_ = -1;
    std::string name_;
    int cost_ = 0;
    std::string effectDescription_;
    int HPHeal_ = 0;         // HP restored
    int MPHeal_ = 0;         // MP restored
    int debufRecovery_ = 0;  // non-zero: clears debuffs
    int revive_ = 0;         // non-zero: revives
    int statusID_ = -1;      // status granted; -1 none
};
