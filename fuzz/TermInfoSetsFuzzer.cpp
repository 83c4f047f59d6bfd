// The term-info set documents of the bundle on arbitrary bytes: the required set and the sets
// to choose from (top-level sets, lists of sets and lists of named objects flattened in
// document order), with and without an expected signer certificate, through shaped streams;
// the sets found are named and handed to a selection list as the manager does.
#include <cstdint>

#include "Core/Objects/cPoolScope.h"
#include "FuzzStreams.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    zebCore::cPoolScope pool;
    const std::uint8_t shape = data[0];
    zebTypes::tPointer<zebCore::cString> certificate(new zebCore::cString("MIIBfuzz"));
    const zebCore::cString* expected = (shape & 1) != 0 ? certificate.get() : nullptr;
    zebTypes::tPointer<Pelorin::cAnatomicalInfoManager::tSet> one(
        Pelorin::cAnatomicalInfoManager::readAnatomicalTermInfoSet(fuzzStreams::shaped(shape, data + 1, size - 1),
                                                                   expected));
    if (one && one->getName() != nullptr)
        (void)one->getName()->toStdString();
    zebTypes::tPointer<Pelorin::cAnatomicalInfoManager::tSets> sets(
        Pelorin::cAnatomicalInfoManager::readAnatomicalTermInfoSets(fuzzStreams::shaped(shape, data + 1, size - 1),
                                                                    expected));
    if (sets) {
        zebTypes::tPointer<Pelorin::cAnatomicalInfoManager::tSelectionList> choice(
            new Pelorin::cAnatomicalInfoManager::tSelectionList());
        choice->setAutomaticSelectionOff(true);
        choice->setUnderlyingList(sets);
        for (int i = 0; i < sets->size(); ++i)
            if (sets->get(i) != nullptr && sets->get(i)->getName() != nullptr)
                (void)sets->get(i)->getName()->length();
        choice->getSelectedIndex()->set(sets->size() - 1);
    }
    return 0;
}
