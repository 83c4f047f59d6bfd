/*
 * Answers calls that a page's script makes on the PelorinAPI object, about the product, the
 * installed lessons and the OpenGL setup. The constructor registers the function names; a call
 * then enters through callFunction, which hands the name and arguments to invoke, where name and
 * argument count together pick the branch. Structured answers travel as JSON text in a string
 * object, simple ones as a string, number or boolean object, and a null pointer means there is no
 * value. The helpers keep no state of their own: they ask the application, the options, the
 * property store and the preferences again on each call.
 */
#include "Pelorin/Shell/cJavascriptAPI.h"

#include <string>

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Core/Values/cVersion.h"
#include "Graphics/Rendering/cGLCapabilities.h"
#include "IO/JSON/Json.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

// Preferences key shared by getOpenGLInfoDate and setOpenGLInfoDate. The text is stored as the
// page gave it, with no check that it is a date.
const char* const cJavascriptAPI::OPEN_GL_INFO_DATE = "ogl info date";

namespace javascriptAPIParts {

// These names must match the literals compared in invoke. A name listed here without a branch
// there is registered but answers null; a branch without an entry here is not registered by the
// constructor.
const char* const FUNCTIONS[] = {
    "getProduct",
    "getProductIdentifier",
    "getProductName",
    "getProductVersion",
    "getInstalledLessons",
    "getInstalledLessonCount",
    "getInstalledLessonNameWithIndex",
    "goToInstalledLessonWithIndex",
    "getOpenGLInfo",
    "getOpenGLInfoDate",
    "setOpenGLInfoDate",
};

std::string utf8(const zebCore::cStringBase& text)
{
    return text.toStdString();
}

// Null becomes empty text, so a lesson without a name or identifier still gets its JSON field,
// holding "".
std::string utf8(const zebCore::cStringBase* text)
{
    return text != nullptr ? text->toStdString() : std::string();
}

zebCore::cString* json(const json11::Json& value)
{
    return new zebCore::cString(value.dump());
}

// Null when there is no manager, which lets callers pass on an unchecked manager; they still have
// to test the list.
cLessonManager::tDescriptors* installedLessons(cLessonManager* manager)
{
    return manager != nullptr ? manager->getLessonDescriptors() : nullptr;
}

cLessonManager* applicationLessonManager()
{
    cPelorin* application = cPelorin::getInstance();
    return application != nullptr ? application->getLessonManager() : nullptr;
}

// The lesson's page: the manager's local page, else the descriptor's own address when it is a
// web page. The address comes from the lesson's archive: one of another kind (a script, data)
// would run in the page that asked, so it gives none.
std::string lessonURL(cLessonManager* manager, zebLessons::cLessonDescriptor* descriptor)
{
    // Both arguments must be non-null here. Callers ensure it by first getting a descriptor out of
    // the manager's own list.
    zebTypes::tPointer<zebIO::cURI> page(manager->getLessonPageURI(descriptor));
    if (page)
        return utf8(page->toString());
    const zebIO::cURI* own = descriptor->getURL();
    // The scheme comparison ignores case, so "HTTPS" passes, while "file" yields empty text. An
    // empty result is what makes goToInstalledLesson answer false.
    if (own == nullptr || !(own->getScheme().equalsIgnoreCase(zebCore::cString("http")) ||
                            own->getScheme().equalsIgnoreCase(zebCore::cString("https"))))
        return std::string();
    return utf8(own->toString());
}

zebGraphics::cGLCapabilities* capabilities()
{
    cOptions* options = cOptions::getInstance();
    if (options == nullptr)
        return nullptr;
    // The core profile's record comes first; the general one is used when no core record is set,
    // and may itself be null.
    if (zebGraphics::cGLCapabilities* core = options->getGLCapabilitiesOption(cOptionType::GL_CORE_GRAPHICS_CAPABILITIES))
        return core;
    return options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES);
}

zebCore::cObject* getProduct()
{
    // Just the text is needed here, so the identifier object is held in a tPointer for the length
    // of the call, whereas invoke returns the object from the same call directly.
    zebTypes::tPointer<zebCore::cString> identifier(cInfo::getIdentifier());
    cPelorin* application = cPelorin::getInstance();
    const std::string name = application != nullptr ? utf8(application->getApplicationName()) : std::string();
    return json(json11::Json::object{{"identifier", utf8(*identifier)},
                                     {"name", name},
                                     {"version", utf8(cJavascriptAPI::getProductVersion())}});
}

zebCore::cObject* getInstalledLessons()
{
    cLessonManager* manager = applicationLessonManager();
    json11::Json::array lessons;
    // Without a manager or a list the array stays empty and the page receives "[]", not null.
    if (cLessonManager::tDescriptors* list = installedLessons(manager))
        for (int i = 0; i < list->size(); ++i)
            if (zebLessons::cLessonDescriptor* descriptor = list->get(i))
                lessons.push_back(json11::Json::object{{"name", utf8(descriptor->getName())},
                                                       {"id", utf8(descriptor->getIdentifier())},
                                                       {"url", lessonURL(manager, descriptor)}});
    return json(lessons);
}

// Indexes start at 0: with three lessons 0 to 2 are looked up, while -1 and 3 give null. The index
// comes straight from the page, so this range check has to precede get.
zebLessons::cLessonDescriptor* lessonAt(cLessonManager* manager, const int& index)
{
    cLessonManager::tDescriptors* list = installedLessons(manager);
    if (list == nullptr || index < 0 || index >= list->size())
        return nullptr;
    return list->get(index);
}

zebCore::cObject* goToInstalledLesson(const int& index)
{
    // The manager is taken from the property store here, not from the application as in the
    // listing functions. It may be null; lessonAt then returns null as well.
    auto* manager =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cLessonManager>(cObservedObjectType::LESSON_MANAGER);
    zebLessons::cLessonDescriptor* descriptor = lessonAt(manager, index);
    zebUI::cHTMLPane* pane = manager != nullptr ? manager->getHTMLPane() : nullptr;
    const std::string url = descriptor != nullptr ? lessonURL(manager, descriptor) : std::string();
    // An empty address covers a missing manager, an index out of range and a lesson without a
    // usable page, so this one test answers false for them all before the pane is used.
    if (url.empty() || pane == nullptr)
        return new zebCore::cBoolean(false);
    zebTypes::tPointer<zebIO::cURI> page(new zebIO::cURI(zebCore::cString(url)));
    return new zebCore::cBoolean(pane->loadURL(page));
}

zebCore::cObject* getOpenGLInfo()
{
    zebGraphics::cGLCapabilities* gl = capabilities();
    if (gl == nullptr)
        return nullptr;
    return json(json11::Json::object{{"card memory", utf8(gl->getVideoMemory())},
                                     {"detailed report", utf8(zebGraphics::cGLCapabilities::getDetailedReport())},
                                     {"renderer", utf8(gl->getRenderer())},
                                     {"shading version", utf8(gl->getShadingLanguageVersion())},
                                     {"version", utf8(gl->getVersion())}});
}

} // namespace javascriptAPIParts

cJavascriptAPI::cJavascriptAPI()
    : zebUI::cJavascriptObject(zebCore::cString("PelorinAPI"))
{
    for (const char* name : javascriptAPIParts::FUNCTIONS)
        getFunctions()->add(new zebUI::cJavascriptFunction(zebCore::cString(name), false));
    // The product's own pages over https may use it; any other site may not.
    static const bool trusted = [] {
        // As the initializer of a function-local static this runs once, at the first construction;
        // later instances do not add the host again. A site address with another scheme adds no
        // host.
        zebTypes::tPointer<zebIO::cURI> site(cInfo::getWebSite());
        if (site->getScheme().equals(zebCore::cString("https")))
            zebUI::cNativeHTMLPane::addTrustedHost(site->getHost());
        return true;
    }();
    (void)trusted;
}

cJavascriptAPI::~cJavascriptAPI() = default;

zebCore::cString cJavascriptAPI::getProductVersion()
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    zebCore::cVersion* version = application != nullptr ? application->getVersion() : nullptr;
    if (version == nullptr)
        return zebCore::cString();
    // The text up to its third separator.
    const std::string text = version->toString().toStdString();
    std::size_t end = std::string::npos;
    int separators = 0;
    for (std::size_t i = 0; i < text.size() && end == std::string::npos; ++i)
        if (text[i] == '.' && ++separators == 3)
            end = i;
    return zebCore::cString(text.substr(0, end));
}

zebCore::cObject* cJavascriptAPI::callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments)
{
    return function != nullptr ? invoke(function->getName(), arguments) : nullptr;
}

zebCore::cObject* cJavascriptAPI::invoke(const zebCore::cString& name, tArguments* arguments)
{
    using namespace javascriptAPIParts;
    // Reported before any matching, so calls with an unknown name or a wrong argument count show
    // up too.
    fireInformation(zebCore::cString("Calling function PelorinAPI.") + name, true);
    const int count = getArgumentCount(arguments);
    // The count must match exactly: getProduct called with one argument matches no branch and ends
    // at the final null.
    auto is = [&](const char* function, int expected) { return count == expected && name.equals(zebCore::cString(function)); };
    if (is("getProduct", 0))
        return getProduct();
    if (is("getProductIdentifier", 0))
        return cInfo::getIdentifier();
    if (is("getProductName", 0)) {
        cPelorin* application = cPelorin::getInstance();
        return new zebCore::cString(application != nullptr ? application->getApplicationName() : zebCore::cString());
    }
    if (is("getProductVersion", 0))
        return new zebCore::cString(getProductVersion());
    if (is("getInstalledLessons", 0))
        return getInstalledLessons();
    if (is("getInstalledLessonCount", 0)) {
        cLessonManager::tDescriptors* list = installedLessons(applicationLessonManager());
        return new zebCore::cNumber<int>(list != nullptr ? list->size() : 0);
    }
    if (is("getInstalledLessonNameWithIndex", 1)) {
        zebLessons::cLessonDescriptor* descriptor = lessonAt(applicationLessonManager(), getIntegerArgument(arguments, 0));
        // A bad index and a lesson without a name both give an empty string, so the page cannot
        // tell them apart.
        return new zebCore::cString(descriptor != nullptr && descriptor->getName() != nullptr ? *descriptor->getName()
                                                                                              : zebCore::cString());
    }
    if (is("goToInstalledLessonWithIndex", 1))
        return goToInstalledLesson(getIntegerArgument(arguments, 0));
    if (is("getOpenGLInfo", 0))
        return getOpenGLInfo();
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    if (is("getOpenGLInfoDate", 0)) {
        auto* stored = preferences != nullptr ? preferences->getObject<zebCore::cString>(zebCore::cString(OPEN_GL_INFO_DATE))
                                              : nullptr;
        // A copy is returned, so the page's result is separate from the object held by the
        // preferences. Null means no date has been stored.
        return stored != nullptr ? new zebCore::cString(*stored) : nullptr;
    }
    if (is("setOpenGLInfoDate", 1)) {
        if (preferences != nullptr)
            preferences->setObject(zebCore::cString(OPEN_GL_INFO_DATE),
                                   new zebCore::cString(getStringArgument(arguments, 0)));
        return nullptr;
    }
    // Reached for unknown names and wrong argument counts; the caller sees the same null as after
    // setOpenGLInfoDate.
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cJavascriptAPI, ZEB_FACTORY(Pelorin::cJavascriptAPI), zebUI::cJavascriptObject,
                 zebCore::cErrorProducer)
