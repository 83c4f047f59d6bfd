#include "Graphics/Models/cOBJModelParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cNormalsList.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "IO/Locations/cURI.h"
#include "Imaging/Files/cImageReaderFactory.h"

namespace zebGraphics {

namespace objParsing {
// Internal to this file, so that the scanners inline.
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isSpace(char c) { return isBlank(c) || isLineEnd(c); }
// What separates the tokens of a statement: "/" too, so that "1/2/3" reads as three numbers.
bool isSeparator(char c) { return isSpace(c) || c == '/'; }

// The next CR or LF (a lone CR ends a line too), or the end: eight bytes at a time while
// none of them is either (lines are short, a library search per line costs more).
const char* skipToLineEnd(const char* p, const char* end)
{
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof(word));
        const std::uint64_t lineFeeds = word ^ (ONES * '\n');
        const std::uint64_t returns = word ^ (ONES * '\r');
        if ((((lineFeeds - ONES) & ~lineFeeds) | ((returns - ONES) & ~returns)) & HIGHS)
            break;
        p += 8;
    }
    while (p < end && !isLineEnd(*p))
        ++p;
    return p;
}

// The number at the start of [p, end) as atof reads it (decimal with sign, fraction and
// exponent, "inf", "nan"; the longest readable prefix), 0 when there is none. Values beyond a
// float's range give infinity or zero, as atof's result converted to float does.
float readFloat(const char* p, const char* end)
{
    if (p < end && *p == '+') {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            return 0.0f;
    }
    float value = 0.0f;
    const std::from_chars_result narrow = std::from_chars(p, end, value);
    if (narrow.ec == std::errc())
        return value;
    if (narrow.ec != std::errc::result_out_of_range)
        return 0.0f;
    double wide = 0.0;
    const std::from_chars_result result = std::from_chars(p, end, wide);
    if (result.ec == std::errc()) {
        if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
            return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(wide < 0 ? -1 : 1));
        return static_cast<float>(wide);
    }
    // Beyond a double too: the number's decimal magnitude tells overflow from underflow.
    const bool negative = *p == '-';
    const char* q = negative || *p == '+' ? p + 1 : p;
    long long magnitude = 0;
    bool significant = false;
    for (; q < result.ptr && *q >= '0' && *q <= '9'; ++q)
        if (significant || *q != '0') {
            significant = true;
            ++magnitude;
        }
    if (q < result.ptr && *q == '.')
        for (++q; q < result.ptr && *q >= '0' && *q <= '9'; ++q) {
            if (!significant && *q != '0')
                significant = true;
            else if (!significant)
                --magnitude;
        }
    if (q < result.ptr && (*q == 'e' || *q == 'E')) {
        ++q;
        const bool down = q < result.ptr && *q == '-';
        if (q < result.ptr && (*q == '-' || *q == '+'))
            ++q;
        long long exponent = 0;
        for (; q < result.ptr && *q >= '0' && *q <= '9'; ++q)
            exponent = std::min(exponent * 10 + (*q - '0'), 1000000000LL);
        magnitude += down ? -exponent : exponent;
    }
    const float size = magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    return negative ? -size : size;
}

// The integer at the start of [p, end) as atoi reads it, held within an int.
int readInt(const char* p, const char* end)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    long long value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = std::min(value * 10 + (*p - '0'), 2147483648LL);
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(std::min(value, 2147483647LL));
}

// One corner of a face as written: vertex, texture and normal number (0: none).
struct sReference
{
    int vertex = 0;
    int texture = 0;
    int normal = 0;
};

// The reference token at p ("v", "v/t", "v//n" or "v/t/n"); answers its end.
const char* readReference(const char* p, const char* end, sReference& reference)
{
    const char* tokenEnd = p;
    while (tokenEnd < end && !isSpace(*tokenEnd))
        ++tokenEnd;
    int values[3] = {0, 0, 0};
    const char* field = p;
    for (int i = 0; i < 3; ++i) {
        const char* fieldEnd = field;
        while (fieldEnd < tokenEnd && *fieldEnd != '/')
            ++fieldEnd;
        values[i] = readInt(field, fieldEnd);
        if (fieldEnd >= tokenEnd)
            break;
        field = fieldEnd + 1;
    }
    reference.vertex = values[0];
    reference.texture = values[1];
    reference.normal = values[2];
    return tokenEnd;
}

// The 0-based index of a file's index among count elements read so far: n > 0 is the nth,
// n < 0 counts back from the last; -1 (drawn as nothing) for 0 and for what lies before the
// first.
int resolve(int index, std::size_t count)
{
    if (index > 0)
        return index - 1;
    const long long back = static_cast<long long>(count) + index;
    return index < 0 && back >= 0 ? static_cast<int>(back) : -1;
}

// Bytes read whole, with one zero byte after them (not counted in the size). Left
// uninitialised where the read fills them.
struct sText
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    std::string_view view() const { return std::string_view(bytes.get(), size); }
    void release()
    {
        bytes.reset();
        size = 0;
    }
};

// The stream's bytes. False when it fails, stops short of what it announced, holds nothing or
// more than the limit; the read that finds the end is made, so a stream that checks its data
// at the end is heard.
bool readWhole(zebIO::cInputStream* stream, long long limit, sText& text)
{
    const long long declared = stream->available();
    if (declared > limit)
        return false;
    std::size_t capacity = static_cast<std::size_t>(std::max(declared, 0LL));
    std::unique_ptr<char[]> bytes(new char[capacity + 1]);
    std::size_t filled = 0;
    unsigned char probe[4096];
    for (;;) {
        // Into the room announced; past it (the read that finds the end) into a small probe.
        const std::size_t room = capacity - filled;
        unsigned char* target = room > 0 ? reinterpret_cast<unsigned char*>(bytes.get() + filled) : probe;
        const std::size_t asked = room > 0 ? std::min<std::size_t>(room, 1u << 30) : sizeof(probe);
        const int n = stream->read(target, static_cast<int>(asked));
        if (n <= 0)
            break;
        const std::size_t count = static_cast<std::size_t>(n);
        if (static_cast<long long>(filled + count) > limit)
            return false;
        if (target == probe) {
            // More than announced: a larger buffer.
            capacity = std::min(std::max(capacity * 2, filled + count + 65536), static_cast<std::size_t>(limit));
            std::unique_ptr<char[]> larger(new char[capacity + 1]);
            std::memcpy(larger.get(), bytes.get(), filled);
            bytes = std::move(larger);
            std::memcpy(bytes.get() + filled, probe, count);
        }
        filled += count;
    }
    if (stream->hasFailed() || filled == 0 || static_cast<long long>(filled) < declared)
        return false;
    bytes[filled] = '\0';
    text.bytes = std::move(bytes);
    text.size = filled;
    return true;
}

// The name as a relative location text: each component escaped whole, so "#", "?" and "%"
// stay part of the name.
zebIO::cURI locationOf(std::string_view name)
{
    zebCore::cStringBase text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string component(name.substr(start, slash == std::string_view::npos ? slash : slash - start));
        text.append(zebIO::cURI::encode(zebCore::cStringBase(component.c_str()), true));
        if (slash == std::string_view::npos)
            break;
        text.append("/");
        start = slash + 1;
    }
    return zebIO::cURI(text);
}

// A vector list filled in place: its buffer grows as values come and is cut to the whole
// vectors added at the end. A value that finds no memory (or no room an int can count) is
// dropped, never written outside the buffer.
template <class T>
class tListBuilder
{
public:
    explicit tListBuilder(int vectorSize)
        : mVectorSize(static_cast<std::size_t>(vectorSize))
    {
    }

    void reserve(std::size_t values) { grow(values); }
    void push_back(T value)
    {
        if (mCount == mCapacity && !grow(std::max<std::size_t>(mCapacity * 2, 3072)))
            return;
        mData[mCount++] = value;
    }
    std::size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }

    zebTypes::tPointer<zebGeometry::cVectorList<T>> finish()
    {
        const std::size_t vectors = mCount / mVectorSize;
        zebTypes::tPointer<zebGeometry::cVectorList<T>> list(mList.get());
        if (!list)
            list = new zebGeometry::cVectorList<T>(0, static_cast<int>(mVectorSize));
        list->getBuffer()->setSize(static_cast<int>(vectors * mVectorSize));
        list->getVectorCount()->set(static_cast<int>(vectors));
        mList = nullptr;
        mData = nullptr;
        mCount = 0;
        mCapacity = 0;
        return list;
    }

private:
    bool grow(std::size_t values)
    {
        const std::size_t most = 0x7fffffff / mVectorSize * mVectorSize;
        values = std::min((values + mVectorSize - 1) / mVectorSize * mVectorSize, most);
        if (values <= mCapacity)
            return values > mCount;
        if (!mList) {
            mList = new zebGeometry::cVectorList<T>(static_cast<int>(values / mVectorSize), static_cast<int>(mVectorSize));
            if (static_cast<std::size_t>(mList->getBuffer()->getSize()) != values) {
                mList = nullptr;
                return false;
            }
        } else if (!mList->getBuffer()->setSize(static_cast<int>(values))) {
            return false;
        }
        mData = mList->getBuffer()->getData();
        mCapacity = values;
        return true;
    }

    std::size_t mVectorSize;
    zebTypes::tPointer<zebGeometry::cVectorList<T>> mList;
    T* mData = nullptr;
    std::size_t mCount = 0;
    std::size_t mCapacity = 0;
};

// A node for the element appended below the given one; answers the new node.
cSceneNode* below(cSceneNode* node, cGraphicsObject* element) { return node->addChild(element); }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

} // namespace
} // namespace objParsing

using namespace objParsing;

// The state of one parse over the file text.
class cOBJModelParser::cParse
{
public:
    cParse(cOBJModelParser* owner, const char* text, std::size_t length)
        : mOwner(owner)
        , mText(text)
        , mEnd(text + length)
    {
    }

    // False when cancelled.
    bool run()
    {
        const sCounts counts = countElements(std::string_view(mText, static_cast<std::size_t>(mEnd - mText)));
        zebCore::cNumber<int>* current = mOwner->getCurrentValue();
        current->set(1);
        reserve(counts);
        const int maximum = mOwner->getMaxValue()->get();
        const long long sum = static_cast<long long>(counts.vertices) + counts.normals + counts.textureCoordinates +
                              counts.faces;
        const int divisor = maximum - current->get() - 2;
        const long long step = divisor > 0 ? sum / divisor : 0;
        long long statements = 0;

        const char* p = mText;
        for (;;) {
            while (p < mEnd && isSeparator(*p))
                ++p;
            if (p >= mEnd)
                break;
            const char first = *p;
            const char second = p + 1 < mEnd ? p[1] : '\0';
            const char* keyword = p;
            while (p < mEnd && !isSeparator(*p))
                ++p;
            if (first == 'v') {
                if (second == 't')
                    p = readVector(p, mTextureCoordinates, 2);
                else if (second == 'n')
                    p = readVector(p, mNormals, 3);
                else
                    p = readVector(p, mVertices, 3);
                ++statements;
            } else if (first == 'f') {
                p = readFace(p);
                ++statements;
            } else {
                if (first != '#' && p - keyword >= 6 && equalsIgnoringCase(std::string_view(keyword, 6), "mtllib"))
                    if (cSceneNode* material = mOwner->loadMaterialLibrary())
                        mMaterial = material;
                p = skipToLineEnd(p, mEnd);
            }
            // About a hundred steps for the file, never past the end before it is done.
            if (step > 0 && statements == step) {
                if (current->get() < maximum - 1)
                    current->set(current->get() + 1);
                statements = 0;
            }
            if (mOwner->isCancelled())
                return false;
        }
        return true;
    }

    // The scene graph of the lists read.
    cSceneGraph* build(const zebCore::cString* name)
    {
        auto* graph = new cSceneGraph();
        auto* descriptor = new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get());
        descriptor->setName(new zebCore::cString(name != nullptr ? *name : zebCore::cString()));
        cSceneNode* node = new cSceneNode(descriptor);
        graph->setRoot(node);
        if (mMaterial) {
            node->getChildren()->add(mMaterial.get());
            node = mMaterial.get();
            while (node->peekChildren() != nullptr && node->peekChildren()->size() > 0)
                node = node->peekChildren()->get(0);
        }
        const bool normals = !mNormals.empty();
        const bool textureCoordinates = !mTextureCoordinates.empty();
        if (normals) {
            auto* indices = new zebGeometry::cIndexList();
            indices->setIndices(mNormalIndices.finish());
            node = below(node, indices);
            auto* list = new zebGeometry::cNormalsList();
            list->setNormals(mNormals.finish());
            node = below(node, list);
        }
        if (textureCoordinates) {
            auto* indices = new zebGeometry::cIndexList();
            indices->setIndices(mTextureIndices.finish());
            node = below(node, indices);
            auto* list = new zebGeometry::cTextureCoordinatesList();
            list->setTextureCoordinates(mTextureCoordinates.finish());
            node = below(node, list);
        }
        auto* indices = new zebGeometry::cIndexList();
        indices->setIndices(mVertexIndices.finish());
        node = below(node, indices);
        auto* vertices = new zebGeometry::cVertexList();
        vertices->setVertices(mVertices.finish());
        below(node, vertices);
        return graph;
    }

private:
    void reserve(const sCounts& counts)
    {
        // A face that gives a triangle takes at least seven bytes ("f 1 2 3"): counted lines
        // that cannot are given no room ahead (the lists still grow as faces come).
        const std::size_t length = static_cast<std::size_t>(mEnd - mText);
        const std::size_t faces = std::min<std::size_t>(static_cast<std::size_t>(counts.faces), length / 7 + 1);
        mVertices.reserve(static_cast<std::size_t>(counts.vertices) * 3);
        mNormals.reserve(static_cast<std::size_t>(counts.normals) * 3);
        mTextureCoordinates.reserve(static_cast<std::size_t>(counts.textureCoordinates) * 2);
        mVertexIndices.reserve(faces * 3);
        if (counts.normals > 0)
            mNormalIndices.reserve(faces * 3);
        if (counts.textureCoordinates > 0)
            mTextureIndices.reserve(faces * 3);
    }

    // Appends a vector of the numbers that follow on the line (0 for each one missing).
    const char* readVector(const char* p, tListBuilder<float>& list, int size)
    {
        for (int i = 0; i < size; ++i) {
            while (p < mEnd && (isBlank(*p) || *p == '/'))
                ++p;
            if (p >= mEnd || isLineEnd(*p)) {
                list.push_back(0.0f);
                continue;
            }
            const char* tokenEnd = p;
            while (tokenEnd < mEnd && !isSeparator(*tokenEnd))
                ++tokenEnd;
            list.push_back(readFloat(p, tokenEnd));
            p = tokenEnd;
        }
        return p;
    }

    // The references of the line, as a fan of triangles around the first.
    const char* readFace(const char* p)
    {
        sReference first;
        sReference previous;
        int count = 0;
        for (;;) {
            while (p < mEnd && isBlank(*p))
                ++p;
            if (p >= mEnd || isLineEnd(*p) || *p == '#')
                return p;
            sReference reference;
            p = readReference(p, mEnd, reference);
            if (count == 0)
                first = reference;
            else if (count >= 2)
                addTriangle(first, previous, reference);
            previous = reference;
            ++count;
        }
    }

    void addTriangle(const sReference& a, const sReference& b, const sReference& c)
    {
        const std::size_t vertices = mVertices.size() / 3;
        mVertexIndices.push_back(resolve(a.vertex, vertices));
        mVertexIndices.push_back(resolve(b.vertex, vertices));
        mVertexIndices.push_back(resolve(c.vertex, vertices));
        if (a.normal != 0 && b.normal != 0 && c.normal != 0) {
            const std::size_t normals = mNormals.size() / 3;
            mNormalIndices.push_back(resolve(a.normal, normals));
            mNormalIndices.push_back(resolve(b.normal, normals));
            mNormalIndices.push_back(resolve(c.normal, normals));
        }
        if (a.texture != 0 && b.texture != 0 && c.texture != 0) {
            const std::size_t coordinates = mTextureCoordinates.size() / 2;
            mTextureIndices.push_back(resolve(a.texture, coordinates));
            mTextureIndices.push_back(resolve(b.texture, coordinates));
            mTextureIndices.push_back(resolve(c.texture, coordinates));
        }
    }

    cOBJModelParser* mOwner;
    const char* mText;
    const char* mEnd;
    tListBuilder<float> mVertices{3};
    tListBuilder<float> mNormals{3};
    tListBuilder<float> mTextureCoordinates{2};
    tListBuilder<int> mVertexIndices{3};
    tListBuilder<int> mNormalIndices{3};
    tListBuilder<int> mTextureIndices{3};
    zebTypes::tPointer<cSceneNode> mMaterial;
};

cOBJModelParser::cOBJModelParser() { getCancelable()->set(true); }

cOBJModelParser::cOBJModelParser(zebIO::cInputStream* stream)
    : cNamedModelParser(stream)
{
    getCancelable()->set(true);
}

cOBJModelParser::~cOBJModelParser() = default;

void cOBJModelParser::setStatus(const zebCore::cStringBase& text) { getStatusString()->set(zebCore::cString(text)); }

void cOBJModelParser::setParsingStatus()
{
    zebCore::cStringBase text("Parsing Model ");
    if (const zebCore::cString* name = getModelName())
        text.append(*name);
    setStatus(text);
}

const zebCore::cExitStatus* cOBJModelParser::parse()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr || stream->available() <= 0)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    setParsingStatus();
    sText text;
    if (!readWhole(stream, MAXIMUM_FILE_SIZE, text))
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    getCurrentValue()->set(0);
    getMaxValue()->set(100);

    cParse reading(this, text.bytes.get(), text.size);
    const bool complete = reading.run();
    text.release();
    if (!complete)
        return zebCore::cExitStatus::ZEB_EXIT_CANCEL.get();
    setStatus(zebCore::cStringBase("Compiling Scene Graph"));
    zebTypes::tPointer<cSceneGraph> graph(reading.build(getName()));
    setSceneGraph(graph.get());
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get();
}

cOBJModelParser::sCounts cOBJModelParser::countElements(std::string_view text)
{
    // At a line start blanks and line ends are passed over and the first other character
    // decides; after it nothing counts up to the next line end.
    sCounts counts;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char c = *p;
        if (isSpace(c)) {
            ++p;
            continue;
        }
        if (c == 'v') {
            const char next = p + 1 < end ? p[1] : '\0';
            if (next == 'n')
                ++counts.normals;
            else if (next == 't')
                ++counts.textureCoordinates;
            else
                ++counts.vertices;
        } else if (c == 'f') {
            ++counts.faces;
        }
        p = skipToLineEnd(p + 1, end);
    }
    return counts;
}

bool cOBJModelParser::isSafeRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            const auto c = static_cast<unsigned char>(name[i]);
            // A colon would make a scheme (or a drive); control characters belong to no name.
            if (c < 0x20 || c == 0x7F || c == ':')
                return false;
            if (c != '/' && c != '\\')
                continue;
        }
        if (name.substr(start, i - start) == "..")
            return false;
        start = i + 1;
    }
    return true;
}

cSceneNode* cOBJModelParser::loadMaterialLibrary()
{
    zebIO::cInputStreamProducer* producer = getInputStreamProducer();
    if (producer == nullptr)
        return nullptr;
    std::string name = getName() != nullptr ? getName()->toStdString() : std::string();
    const std::size_t dot = name.rfind('.');
    name = (dot == std::string::npos ? std::string() : name.substr(0, dot + 1)) + "mtl";
    if (!isSafeRelativeName(name))
        return nullptr;
    const zebIO::cURI location = locationOf(name);
    if (!producer->exists(location))
        return nullptr;
    zebTypes::tPointer<zebIO::cInputStream> stream(producer->openInputStream(location, getEncryptionKey()));
    if (!stream)
        return nullptr;
    sText text;
    const bool read = readWhole(stream.get(), MAXIMUM_FILE_SIZE, text);
    stream->close();
    if (!read)
        return nullptr;
    return parseMaterialLibrary(text.view());
}

cSceneNode* cOBJModelParser::parseMaterialLibrary(std::string_view text)
{
    setStatus(zebCore::cStringBase("Parsing Material"));
    zebTypes::tPointer<cMaterial> material(new cMaterial(false));
    zebTypes::tPointer<cGraphicsObject> texture;
    bool specularAllowed = true;

    std::size_t position = 0;
    auto next = [&text, &position]() {
        while (position < text.size() && isSpace(text[position]))
            ++position;
        const std::size_t start = position;
        while (position < text.size() && !isSpace(text[position]))
            ++position;
        return text.substr(start, position - start);
    };
    auto number = [&next]() {
        const std::string_view token = next();
        return readFloat(token.data(), token.data() + token.size());
    };
    auto colour = [&number](zebMath::cColor4<float>* target) {
        float values[4];
        values[0] = number();
        values[1] = number();
        values[2] = number();
        values[3] = 1.0f;
        if (target != nullptr)
            target->setValues(values, 4);
    };

    for (std::string_view token = next(); !token.empty(); token = next()) {
        if (equalsIgnoringCase(token, "Ka")) {
            colour(material->getAmbientColor());
        } else if (token == "Kd") {
            colour(material->getDiffuseColor());
        } else if (token == "Ks") {
            colour(specularAllowed ? material->getSpecularColor() : nullptr);
        } else if (token == "Ns") {
            material->getShininess()->set(number() * 0.0078125f);
        } else if (token == "Ni") {
            next();
        } else if (token == "illum") {
            const std::string_view value = next();
            const int model = readInt(value.data(), value.data() + value.size());
            if (model == 2) {
                specularAllowed = true;
            } else if (model == 1) {
                const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                material->getSpecularColor()->setValues(none, 4);
                specularAllowed = false;
            }
        } else if (token == "map_Kd") {
            const std::string_view name = next();
            if (name.empty())
                break;
            zebCore::cStringBase status("Parsing Material: Loading Texture ");
            status.append(zebCore::cStringBase(std::string(name).c_str()));
            setStatus(status);
            if (cGraphicsObject* loaded = loadTexture(name))
                texture = loaded;
            setStatus(zebCore::cStringBase("Parsing Material"));
        }
    }

    auto* node = new cSceneNode(material.get());
    if (texture)
        node->addChild(texture.get());
    zebCore::cNumber<int>* current = getCurrentValue();
    if (current->get() < getMaxValue()->get() - 1)
        current->set(current->get() + 1);
    setParsingStatus();
    return node;
}

cGraphicsObject* cOBJModelParser::loadTexture(std::string_view name)
{
    zebIO::cInputStreamProducer* producer = getInputStreamProducer();
    if (producer == nullptr || !isSafeRelativeName(name))
        return nullptr;
    zebTypes::tPointer<zebImaging::cImageReader> reader(
        zebImaging::cImageReaderFactory::createImageReader(locationOf(name), producer));
    if (!reader)
        return nullptr;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(reader->read());
    if (!image)
        return nullptr;
    auto* texture = new cTypedTexture<unsigned char>(image.get());
    texture->getMultitextureParams()->setTextureUnit(cTextureUnit::TEXTURE_UNIT_1.get());
    return texture;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cOBJModelParser, ZEB_NO_FACTORY, zebGraphics::cNamedModelParser)
