#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The one table the synthetic body is made from: structures with their terms in English
// and Spanish, the labels of the label volume with their sides and colours, and the groups
// of the regions, systems and tissues databases. Ids come in three ranges so that mix-ups
// show: labels 1-43, structures 101-143, terms 1101-1143 and 1900 onwards.
namespace demobody {

struct Colour
{
    std::uint8_t r, g, b, a;
};

enum class Side { Unilateral, Left, Right, Both };
const char* sideText(Side side);

struct Structure
{
    int id;
    int termId;
    std::string english;
    std::string spanish; // empty: the Spanish terms leave it out
    std::string extendedEnglish; // empty: none
    std::string extendedSpanish; // empty: none
    bool bilateral;
    int parent; // 0: top level
    std::string description;
};

struct Label
{
    int id;
    int structure;
    Side side;
    Colour tissue; // painted into the colour volume and the rendered scene
    Colour table;  // the colour table's: a saturated hue of the structure's own, apart from its tissue
};

struct Group
{
    int termId;
    const char* english;
    const char* spanish;
    std::vector<int> structures; // proxied structures (or vertebra groups)
};

struct ObjectDatabase
{
    const char* fileName;
    const char* identifier;
    int nameTermId;
    const char* english;
    const char* spanish; // null: left out of the Spanish terms
    std::vector<Group> groups;
};

const std::vector<Structure>& structures();
const std::vector<Label>& labels();
const std::vector<ObjectDatabase>& objectDatabases();

const Structure* findStructure(int id);
const Label* findLabel(int id);

// Identifiers shared by several documents.
extern const char* const kStructureDatabaseIdentifier;
extern const char* const kTermDatabaseIdentifier;

} // namespace demobody
