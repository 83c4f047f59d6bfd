// The structure identification's hot paths:
// - the highlight image of a 2048 x 1216 label slice with 0, 100 and 10 000 highlighted ids,
//   against the peer: the same pixels from a lookup table of every 16-bit identifier, built per
//   pass, in one tight loop;
// - the structure list of 10 000 entries rebuilt and sorted by display text (random and
//   pre-sorted names, and sizes 2 500 to 10 000 for the growth), against the peer: std::sort of
//   the same texts with the same collator;
// - one keystroke's re-filter of the index of 10 000 entries, against the peer: a search for
//   the text in every entry's lower-cased text.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cIndexedMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImageFactory.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseList.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Platform/Locale.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Utilities/Filters/cStringObjectFilter.h"

namespace identificationBenchFile {

namespace {

using zebTypes::tPointer;
using tLabel = zebSomadex::cAnatomicalStructureIdentifiableObject;

constexpr int SLICE_W = 2048;
constexpr int SLICE_H = 1216;
// Has to fit a short, since the label image stores ids as 16-bit signed values; label 0 is left
// for pixels without an object.
constexpr int IDS = 20000;

// --- the highlight image ------------------------------------------------------------------------

struct HighlightScene
{
    explicit HighlightScene(int highlighted)
    {
        auto* model = new zebImaging::cPixelInterleavedSampleModel<short>(zebMath::cDimension2<int>(SLICE_W, SLICE_H),
                                                                           zebImaging::cColorSpace::G_COLOR_SPACE.get());
        labels = new zebImaging::cImage<short>(model, model->createDataBuffer());
        short* data = labels->getDataBuffer()->getData();
        // Fills the slice with 8 x 8 blocks of one label, 256 blocks to a row. The pixel at x =
        // 16, row = 8 gets 2 + 256 = 258. There are 38912 blocks, so the modulo wraps the labels
        // back to 0 after 20000 and most ids appear in two blocks.
        for (int row = 0; row < SLICE_H; ++row)
            for (int x = 0; x < SLICE_W; ++x)
                data[row * SLICE_W + x] = static_cast<short>((x / 8 + (row / 8) * 256) % (IDS + 1));
        dataset = new Pelorin::cPelorinDataset();
        auto* states = dataset->getIdentifiableObjectStateModel();
        for (int id = 1; id <= IDS; ++id)
            states->registerObject(id, true);
        states->setAllAdded(true);
        auto* table = new zebSomadex::cColorTable();
        table->setColorSpace(zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
        auto* colors = new zebCore::cIndexedMap<zebSomadex::cColorTable::tColor*>(IDS + 1);
        // The low and high byte of the id go into the first two channels, so no two ids share a
        // colour. Id 300 gives 44, 1 and 52, the last being 2100 cut to a byte.
        for (int id = 1; id <= IDS; ++id)
            colors->put(id, new zebSomadex::cColorTable::tColor(static_cast<unsigned char>(id), static_cast<unsigned char>(id >> 8),
                                                                 static_cast<unsigned char>(id * 7), 255));
        table->setColorMap(colors);
        dataset->setColorTable(table);
        // 7919 shares no factor with 20000, so the steps don't repeat an id: k = 0, 1, 2, 3 select
        // 1, 7920, 15839 and 3758. The argument is therefore the exact number of selected ids,
        // spread over the whole range, as long as it doesn't exceed IDS.
        for (int k = 0; k < highlighted; ++k)
            states->setObjectSelected(1 + (k * 7919) % IDS, true, false);
        controller = new Pelorin::cIdentifiableObjectHighlightController();
        controller->setPelorinDataset(dataset);
        controller->setHighlightImageFactory(new zebImaging::cDefaultImageFactory<unsigned char>());
        controller->setIdentifiableObjectImage(labels, false);
        dataset->getCurrentIdentifiableObjectEventProducer()->set(17);
    }
    tPointer<zebImaging::cImage<short>> labels;
    tPointer<Pelorin::cPelorinDataset> dataset;
    tPointer<Pelorin::cIdentifiableObjectHighlightController> controller;
};

void BM_Identification_UpdateHighlightImage(benchmark::State& state)
{
    // The scene is built once, outside the timed loop, so only the image update and the access to
    // its bytes are measured.
    HighlightScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.controller->updateHighlightImage();
        benchmark::DoNotOptimize(scene.controller->getHighlightImage()->getBytes());
    }
    // One item is one pixel, 2490368 per pass, which makes the rate comparable with the plain
    // version.
    state.SetItemsProcessed(state.iterations() * SLICE_W * SLICE_H);
}
BENCHMARK(BM_Identification_UpdateHighlightImage)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Plain_HighlightImage(benchmark::State& state)
{
    // Uses the same scene type, so labels, selection and colours match those of the framework's
    // benchmark for the same argument.
    HighlightScene scene(static_cast<int>(state.range(0)));
    const short* labels = scene.labels->getDataBuffer()->getData();
    const auto* states = scene.dataset->getIdentifiableObjectStateModel();
    const zebSomadex::cColorTable* table = scene.dataset->getColorTable();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(SLICE_W) * SLICE_H);
    // One entry for each pattern a 16-bit label can have, so the pixel loop needs neither a range
    // check nor a branch.
    std::vector<std::uint32_t> lut(65536);
    for (auto _ : state) {
        // Every identifier's pixel: transparent, or its colour when highlighted.
        for (int v = 0; v < 65536; ++v) {
            // Reads the table index back as a signed label: 40000 becomes -25536, which fails the
            // id > 0 test and stays transparent. An id without a colour also keeps pixel 0.
            const int id = static_cast<std::int16_t>(v);
            std::uint32_t pixel = 0;
            if (id > 0 && states->isSelected(id))
                if (const zebSomadex::cColorTable::tColor* c = table->getColor(id)) {
                    const unsigned char* b = c->getValues();
                    const unsigned char rgba[4] = {b[0], b[1], b[2], 255};
                    // Copies the bytes in memory order, so the result is R, G, B, A in memory
                    // whatever the byte order of the machine. Alpha is fixed at 255 and not taken
                    // from the colour table.
                    std::memcpy(&pixel, rgba, 4);
                }
            lut[static_cast<std::size_t>(v)] = pixel;
        }
        // The label goes through uint16_t because a negative short would otherwise convert to a
        // huge index. The cast reverses the one made when the table was filled.
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = lut[static_cast<std::uint16_t>(labels[i])];
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * SLICE_W * SLICE_H);
}
BENCHMARK(BM_Plain_HighlightImage)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// --- the structure list -------------------------------------------------------------------------

// Names of mixed case, random or in collation order.
std::vector<std::string> names(int count, bool presorted)
{
    // The fixed seed yields the same words on every call, so the framework's list and the plain
    // sort work on the same texts. Words have 4 to 15 letters, and nothing removes duplicates.
    std::mt19937 random(11);
    std::vector<std::string> made;
    for (int i = 0; i < count; ++i) {
        std::string word;
        const int length = 4 + static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) {
            char c = static_cast<char>('a' + random() % 26);
            // About one letter in four is made upper case; 32 is the distance between the cases in
            // ASCII, as from 'a' (97) to 'A' (65).
            if (random() % 4 == 0)
                c = static_cast<char>(c - 32);
            word += c;
        }
        made.push_back(word);
    }
    // Sorts with the comparison that plainSort() times. The order follows the preferred languages
    // in force now, so callers that want a pre-sorted input must set them before calling this.
    if (presorted)
        std::sort(made.begin(), made.end(), [](const std::string& a, const std::string& b) {
            const zebCore::cString x(a.c_str()), y(b.c_str());
            return zebPlatform::compareLocalizedCaseInsensitive(reinterpret_cast<const char16_t*>(x.getCharacters()),
                                                                x.length(),
                                                                reinterpret_cast<const char16_t*>(y.getCharacters()),
                                                                y.length()) < 0;
        });
    return made;
}

// A database of unilateral structures 1..n, each with one identifiable object, named by terms.
zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database(const std::vector<std::string>& words)
{
    // The word at index i belongs to id i + 1, and the same id is used for the term, the structure
    // and the identifiable object. An empty word list gives an empty database.
    auto* terms = new zebCore::cArrayList<zebSomadex::cAnatomicalTerm*>(0);
    auto* top = new zebCore::cArrayList<zebSomadex::cAnatomicalObject*>(0);
    auto* objects = new zebCore::cArrayList<tLabel*>(0);
    for (int id = 1; id <= static_cast<int>(words.size()); ++id) {
        terms->add(new zebSomadex::cAnatomicalTerm(id, zebCore::cString(words[static_cast<std::size_t>(id - 1)].c_str()),
                                                   zebCore::cString()));
        auto* structure = new zebSomadex::cAnatomicalStructure(id, new zebCore::cNumber<int>(id));
        structure->setLaterality(new zebCore::cString("unilateral"));
        top->add(structure);
        objects->add(new tLabel(id, id));
    }
    auto* termDatabase = new zebSomadex::cAnatomicalTermDatabase();
    termDatabase->setAnatomicalTerms(terms);
    auto* structures = new zebSomadex::cAnatomicalStructureDatabase();
    // Counts up over all calls, so every database gets an identifier of its own
    // ("bench.structures.1", then "bench.structures.2"), even when the benchmark function is
    // entered several times.
    static int made = 0;
    structures->setIdentifier(new zebCore::cString(("bench.structures." + std::to_string(++made)).c_str()));
    structures->setAnatomicalObjects(top);
    structures->setAnatomicalTermDatabase(termDatabase);
    auto* labels = new zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase();
    labels->setAnatomicalStructureDatabase(structures);
    labels->setAnatomicalStructureIdentifiableObjects(objects);
    // Returned as a plain pointer; the callers put it into a tPointer at once to hold it.
    return labels;
}

void structureList(benchmark::State& state, bool presorted)
{
    // Pins the collation language before the names are made, so that pre-sorting and the list's
    // sort don't depend on the machine's settings. It is a process-wide setting, hence the restore
    // at the end.
    zebPlatform::setPreferredLanguages({"en-US"});
    tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> labels(
        database(names(static_cast<int>(state.range(0)), presorted)));
    tPointer<Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseList> list(
        new Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseList(false, false));
    for (auto _ : state) {
        // Setting the database again, even though it is the same one, is what makes the list do
        // its work anew in each pass.
        list->setAnatomicalStructureIdentifiableObjectDatabase(labels);
        benchmark::DoNotOptimize(list->getObjectList()->size());
        // Inside the timed loop, so releasing what the pass left in the pool counts towards its
        // time, and the objects don't pile up over the passes.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Supplies n for the growth fit, which only the pre-sorted benchmark requests with
    // Complexity().
    state.SetComplexityN(state.range(0));
    zebPlatform::restoreSystemPreferredLanguages();
}

void BM_Identification_StructureListRandom(benchmark::State& state)
{
    structureList(state, false);
}
BENCHMARK(BM_Identification_StructureListRandom)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Identification_StructureListPresorted(benchmark::State& state)
{
    structureList(state, true);
}
// With n log n growth, each doubling of the size should take about 2.2 times as long; quadratic
// growth would show as about 4 times.
BENCHMARK(BM_Identification_StructureListPresorted)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

void plainSort(benchmark::State& state, bool presorted)
{
    zebPlatform::setPreferredLanguages({"en-US"});
    std::vector<std::u16string> texts;
    for (const std::string& word : names(static_cast<int>(state.range(0)), presorted)) {
        // The conversion to UTF-16 happens before the timed loop, so the passes measure the copy
        // and the sort alone.
        const zebCore::cString text(word.c_str());
        texts.emplace_back(reinterpret_cast<const char16_t*>(text.getCharacters()), static_cast<std::size_t>(text.length()));
    }
    for (auto _ : state) {
        // std::sort works in place, so without a fresh copy every pass after the first would get
        // sorted input. The copy is part of the measured time.
        std::vector<std::u16string> copy = texts;
        std::sort(copy.begin(), copy.end(), [](const std::u16string& a, const std::u16string& b) {
            return zebPlatform::compareLocalizedCaseInsensitive(a.data(), static_cast<int>(a.size()), b.data(),
                                                                static_cast<int>(b.size())) < 0;
        });
        benchmark::DoNotOptimize(copy.data());
    }
    zebPlatform::restoreSystemPreferredLanguages();
}

void BM_Plain_SortTextsRandom(benchmark::State& state)
{
    plainSort(state, false);
}
BENCHMARK(BM_Plain_SortTextsRandom)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Plain_SortTextsPresorted(benchmark::State& state)
{
    plainSort(state, true);
}
BENCHMARK(BM_Plain_SortTextsPresorted)->Arg(10000)->Unit(benchmark::kMillisecond);

// --- one keystroke in the index -----------------------------------------------------------------

void BM_Identification_IndexKeystroke(benchmark::State& state)
{
    tPointer<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase> labels(database(names(10000, false)));
    tPointer<Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseView> view(
        new Pelorin::cAnatomicalStructureIdentifiableObjectDatabaseView());
    view->getStructureList()->setAnatomicalStructureIdentifiableObjectDatabase(labels);
    // The filter is given this very object. The loop assigns new text into it and doesn't replace
    // the pointer, so the change reaches the filter without another setFilter() call.
    tPointer<zebCore::cString> search(new zebCore::cString());
    view->setFilter(new zebUtilities::cStringObjectFilter(search));
    // Alternating the text makes every pass differ from the one before, so a result kept for an
    // unchanged text can't answer it.
    bool longer = false;
    for (auto _ : state) {
        // "ab" then "abc": one letter typed or taken back each time.
        *search = zebCore::cString(longer ? "abc" : "ab");
        longer = !longer;
        benchmark::DoNotOptimize(view->getFilteredList()->size());
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
}
BENCHMARK(BM_Identification_IndexKeystroke)->Unit(benchmark::kMillisecond);

void BM_Plain_IndexKeystroke(benchmark::State& state)
{
    std::vector<std::u16string> lowered;
    for (const std::string& word : names(10000, false)) {
        std::u16string text;
        // Lower-cases once, ahead of the timing. Handling A to Z suffices because names() makes
        // only ASCII letters; the needles are lower case already.
        for (char c : word)
            text.push_back(static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c + 32 : c));
        lowered.push_back(text);
    }
    bool longer = false;
    for (auto _ : state) {
        const std::u16string needle = longer ? u"abc" : u"ab";
        longer = !longer;
        // Collects the indexes of the matches in rising order. A match may lie anywhere in the
        // word: "xabcq" is kept for both needles, "xabq" only for "ab".
        std::vector<int> kept;
        for (int i = 0; i < static_cast<int>(lowered.size()); ++i)
            if (lowered[static_cast<std::size_t>(i)].find(needle) != std::u16string::npos)
                kept.push_back(i);
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_Plain_IndexKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace identificationBenchFile
