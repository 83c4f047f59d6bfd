#pragma once

#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"

namespace Pelorin {

// The manager of the anatomical information sets (term information in use). Its work comes with
// its own area of the program; until then it holds the list of sets to choose from and the set
// an installation may require.
class cAnatomicalInfoManager : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalInfoManager)

    cAnatomicalInfoManager();
    ~cAnatomicalInfoManager() override;

    zebCore::cSelectionList<zebSomadex::cAnatomicalTermInfoSet*>* getAnatomicalTermInfoSets() const
    {
        return mSets.get();
    }
    // The set the installation requires, or null: with one there is no choice of set.
    zebSomadex::cAnatomicalTermInfoSet* getRequiredAnatomicalTermInfoSet() const { return mRequired.get(); }
    void setRequiredAnatomicalTermInfoSet(zebSomadex::cAnatomicalTermInfoSet* set) { mRequired = set; }

private:
    zebTypes::tPointer<zebCore::cSelectionList<zebSomadex::cAnatomicalTermInfoSet*>> mSets;
    zebTypes::tPointer<zebSomadex::cAnatomicalTermInfoSet> mRequired;
};

} // namespace Pelorin
