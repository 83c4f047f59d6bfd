#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Graphics/Rendering/cGLExtension.h"

namespace zebGraphics {

class cOnscreenContext3D;

// What the machine's OpenGL offers, read once from a current GL context: version texts, the
// renderer, video memory, stereo support and the number of texture units. It never changes
// afterwards.
class cGLCapabilities : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLCapabilities)

    // Empty texts, no stereo, no multitexture object: nothing probed.
    cGLCapabilities();
    // Probes with the context's GL context current; nothing for a null context.
    explicit cGLCapabilities(cOnscreenContext3D* context);
    ~cGLCapabilities() override;

    bool getStereoSupported() const { return mStereoSupported; }
    cGLMultitexture* getMultitexture() const { return mMultitexture.get(); }
    zebCore::cString getVersion() const { return mVersion; }
    zebCore::cString getShadingLanguageVersion() const { return mShadingLanguageVersion; }
    zebCore::cString getRenderer() const { return mRenderer; }
    zebCore::cString getVideoMemory() const { return mVideoMemory; }
    // Always empty: nothing fills it.
    static zebCore::cString getDetailedReport();

    // The version of a core context: "major.minor (GL_VERSION text)"; of a legacy one the text.
    static zebCore::cString composeVersion(bool core, int major, int minor, const zebCore::cString& text);
    // Integer queries of GL (name, values written).
    using tIntegerQuery = std::function<void(unsigned int, int*)>;
    // The free texture memory of the ATI extension (no unit) when present, else the total of
    // the NVX extension in " kb", else empty.
    static zebCore::cString composeVideoMemory(bool ati, bool nvx, const tIntegerQuery& query);

private:
    cGLCapabilities(const cGLCapabilities&) = delete;
    cGLCapabilities& operator=(const cGLCapabilities&) = delete;
    void probe(cOnscreenContext3D* context);

    bool mStereoSupported = false;
    zebTypes::tPointer<cGLMultitexture> mMultitexture;
    zebCore::cString mVersion;
    zebCore::cString mShadingLanguageVersion;
    zebCore::cString mRenderer;
    zebCore::cString mVideoMemory;
};

} // namespace zebGraphics
