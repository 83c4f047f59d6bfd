/*
 * Builds the fixed tables of structures, labels and databases and gives read-only access to them.
 * Each table comes from a make function that runs once, on the first call of its accessor, and
 * then lives until the program ends, so references and pointers into it stay valid. The tables
 * refer to one another by number: a label names its structure, a structure its parent, a group its
 * structures. Nothing here checks those numbers, so a new entry has to be kept in step by hand,
 * also with the label numbers that makeBody paints.
 */
#include "demobody/Anatomy.h"

namespace demobody {

const char* const kStructureDatabaseIdentifier = "net.halvane.somadex.synthetic";
const char* const kTermDatabaseIdentifier = "net.halvane.somadex.synthetic.terms";

const char* sideText(Side side)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Side gains one. Unilateral leaves the switch and shares the final return.
    switch (side) {
    case Side::Left:
        return "left";
    case Side::Right:
        return "right";
    case Side::Both:
        return "both";
    case Side::Unilateral:
        break;
    }
    return "unilateral";
}

namespace {

constexpr Colour kBone{232, 222, 196, 255};
constexpr Colour kVertebra{230, 218, 190, 255};

std::vector<Structure> makeStructures()
{
    std::vector<Structure> list = {
        {101, 1101, "Skin", "Piel", "", "", false, 0, "the outer shell of the body, 6 mm thick"},
        {102, 1102, "Soft tissue", "Tejido blando", "", "", false, 0, "everything inside the skin that no organ fills"},
        {103, 1103, "Skull", "Cráneo", "", "", false, 0, "an ellipsoidal shell 9 mm thick, open below"},
        {104, 1104, "Brain", "Encéfalo", "", "", false, 0, "an ellipsoid inside the skull with a darker cortex"},
        {105, 1105, "Eye", "Ojo", "", "", true, 0, "two spheres of 13 mm radius"},
        {106, 1106, "Lung", "Pulmón", "", "", true, 0, "two tall ellipsoids of spongy tissue"},
        {107, 1107, "Heart", "Corazón", "", "", false, 0, "an ellipsoid left of the midline"},
        {108, 1108, "Liver", "Hígado", "", "", false, 0, "a wide ellipsoid on the right below the lungs"},
        {109, 1109, "Stomach", "Estómago", "", "", false, 0, "an ellipsoid on the left below the heart"},
        {110, 1110, "Kidney", "Riñón", "", "", true, 0, "two ellipsoids at the back, the left one higher"},
        {111, 1111, "Femur", "Fémur", "Femur (thigh bone)", "Fémur (hueso del muslo)", true, 0,
         "a head, a neck and a shaft with red marrow"},
        {112, 1112, "Ribs", "Costillas", "", "", true, 0, "eight elliptic rings open at the front"},
        {113, 1113, "Vertebral column", "Columna vertebral", "", "", false, 0, "twenty-four vertebrae with discs between"},
        {114, 1114, "Cervical vertebrae", "Vértebras cervicales", "", "", false, 113, "the seven vertebrae of the neck"},
        {115, 1115, "Thoracic vertebrae", "Vértebras torácicas", "", "", false, 113, "the twelve vertebrae of the chest"},
        {116, 1116, "Lumbar vertebrae", "Vértebras lumbares", "", "", false, 113, "the five vertebrae of the lower back"},
    };
    // Vertebrae 120-143: C1-C7, T1-T12, L1-L5; the lumbar ones have no Spanish terms.
    struct Run
    {
        int first, count, parent;
        const char *letter, *english, *spanish, *description;
    };
    // The runs must join without a gap: 120 + 7 = 127, 127 + 12 = 139, and the last id is 139 + 5
    // - 1 = 143. makeLabels walks 120 to 143 and subtracts 100 to get the label, and addVertebrae
    // paints in the same order, so the three must change together.
    const Run runs[] = {
        {120, 7, 114, "C", "Cervical vertebra ", "Vértebra cervical ", "a cylinder 15 mm high with a spinous process"},
        {127, 12, 115, "T", "Thoracic vertebra ", "Vértebra torácica ", "a cylinder 20 mm high with a spinous process"},
        {139, 5, 116, "L", "Lumbar vertebra ", "", "a cylinder 26 mm high with a spinous process"},
    };
    for (const Run& run : runs)
        for (int i = 0; i < run.count; ++i) {
            const std::string name = std::string(run.letter) + std::to_string(i + 1);
            // For the second thoracic vertebra, i = 1 gives id 128, term 1128, parent 115 and the
            // English term "Thoracic vertebra T2".
            list.push_back({run.first + i, 1000 + run.first + i, run.english + name,
                            *run.spanish ? run.spanish + name : std::string(), "", "", false, run.parent,
                            run.description});
        }
    return list;
}

// A fully saturated colour of the hue (whole degrees), in integers so that every machine
// writes the same bytes.
Colour atlasColour(int hue)
{
    constexpr int kValue = 230;
    const int f = hue % 60;
    const auto up = std::uint8_t(kValue * f / 60), down = std::uint8_t(kValue * (60 - f) / 60);
    constexpr auto v = std::uint8_t(kValue);
    // The hue's sixth of the circle decides which channel is full, which is zero and which ramps.
    // For 150, f is 30 and case 2 gives {0, 230, 115}; 360 wraps round to case 0. The hue must not
    // be negative, or the remainder would be too.
    switch (hue / 60 % 6) {
    case 0:
        return {v, up, 0, 255};
    case 1:
        return {down, v, 0, 255};
    case 2:
        return {0, v, up, 255};
    case 3:
        return {0, down, v, 255};
    case 4:
        return {up, 0, v, 255};
    default:
        return {v, 0, down, 255};
    }
}

std::vector<Label> makeLabels()
{
    // Tissue colours are warm and mostly pale, so the organs of red tissue take the cool hues
    // of the colour table and the pale ones the warm hues, each 30 degrees from the next.
    struct Row
    {
        int id, structure;
        Side side;
        Colour tissue;
        int hue;
    };
    // The two sides of a pair have their own ids but share structure, tissue and hue, so twelve
    // hues serve sixteen rows. Ids 17 to 19 are not used; the vertebrae start at 20.
    const Row rows[] = {
        {1, 101, Side::Unilateral, {224, 172, 150, 255}, 60},
        {2, 102, Side::Unilateral, {178, 84, 72, 255}, 150},
        {3, 103, Side::Unilateral, kBone, 30},
        {4, 104, Side::Unilateral, {222, 190, 182, 255}, 300},
        {5, 105, Side::Left, {238, 238, 230, 255}, 240},
        {6, 105, Side::Right, {238, 238, 230, 255}, 240},
        {7, 106, Side::Left, {206, 140, 150, 255}, 180},
        {8, 106, Side::Right, {206, 140, 150, 255}, 180},
        {9, 107, Side::Unilateral, {150, 40, 45, 255}, 120},
        {10, 108, Side::Unilateral, {122, 52, 40, 255}, 270},
        {11, 109, Side::Unilateral, {205, 150, 125, 255}, 330},
        {12, 110, Side::Left, {135, 58, 52, 255}, 90},
        {13, 110, Side::Right, {135, 58, 52, 255}, 90},
        {14, 111, Side::Left, kBone, 210},
        {15, 111, Side::Right, kBone, 210},
        {16, 112, Side::Both, {225, 215, 185, 255}, 0},
    };
    std::vector<Label> list;
    for (const Row& r : rows)
        list.push_back({r.id, r.structure, r.side, r.tissue, atlasColour(r.hue)});
    // The 24 vertebrae take the hues between the organs' (7 + 15k degrees), 105 degrees on
    // from one vertebra to the next, so that neighbours stand apart.
    for (int structure = 120; structure <= 143; ++structure)
        list.push_back({structure - 100, structure, Side::Unilateral, kVertebra,
                        atlasColour(7 + 15 * ((structure - 120) * 7 % 24))});
    return list;
}

std::vector<ObjectDatabase> makeObjectDatabases()
{
    // Groups hold structure ids, not labels. Systems and tissues list the whole vertebral column
    // as 113, while the regions divide it into 114, 115 and 116. Term ids run on across the
    // databases, 1900 to 1902 for their names and 1903 to 1918 for the groups.
    return {
        {"SomadexRegions.xml",
         "net.halvane.somadex.synthetic.regions",
         1900,
         "Regions",
         "Regiones",
         {
             {1903, "Head", "Cabeza", {103, 104, 105}},
             {1904, "Neck", "Cuello", {114}},
             {1905, "Thorax", "Tórax", {106, 107, 112, 115}},
             {1906, "Abdomen", "Abdomen", {108, 109, 110, 116}},
             {1907, "Lower limb", "Miembro inferior", {111}},
             {1908, "Whole body", "Cuerpo entero", {101, 102}},
         }},
        {"SomadexSystems.xml",
         "net.halvane.somadex.synthetic.systems",
         1901,
         "Systems",
         "Sistemas",
         {
             {1909, "Integumentary", "Tegumentario", {101}},
             {1910, "Musculoskeletal", "Musculoesquelético", {102, 103, 111, 112, 113}},
             {1911, "Nervous", "Nervioso", {104, 105}},
             {1912, "Respiratory", "Respiratorio", {106}},
             {1913, "Cardiovascular", "Cardiovascular", {107}},
             {1914, "Digestive", "Digestivo", {108, 109}},
             {1915, "Urinary", "Urinario", {110}},
         }},
        {"SomadexTissues.xml",
         "net.halvane.somadex.synthetic.tissues",
         1902,
         "Tissues",
         nullptr,
         {
             {1916, "Bone", "Hueso", {103, 111, 112, 113}},
             {1917, "Organ tissue", "Tejido de órganos", {102, 104, 105, 106, 107, 108, 109, 110}},
             {1918, "Epithelium", "Epitelio", {101}},
         }},
    };
}

} // namespace

const std::vector<Structure>& structures()
{
    static const std::vector<Structure> list = makeStructures();
    return list;
}

const std::vector<Label>& labels()
{
    // The language guarantees that a static local is built once even if several threads arrive
    // first together, which matters because the slices of voxelise reach this through findLabel.
    static const std::vector<Label> list = makeLabels();
    return list;
}

const std::vector<ObjectDatabase>& objectDatabases()
{
    static const std::vector<ObjectDatabase> list = makeObjectDatabases();
    return list;
}

// Answers null for an unknown id, including the 0 that marks a top-level parent. The table keeps
// ownership of the result.
const Structure* findStructure(int id)
{
    for (const Structure& s : structures())
        if (s.id == id)
            return &s;
    return nullptr;
}

// Answers null for 0, the background, and for the unused ids 17 to 19. A linear search is enough
// for 40 rows, though voxeliseSlice repeats it for each voxel of the body.
const Label* findLabel(int id)
{
    for (const Label& l : labels())
        if (l.id == id)
            return &l;
    return nullptr;
}

} // namespace demobody
