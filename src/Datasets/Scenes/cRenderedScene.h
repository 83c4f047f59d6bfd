#pragma once

#include "Core/Collections/cList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Values/cVersion.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "Datasets/Scenes/cRenderParameters.h"

namespace zebImaging {

// The pre-rendered views of a dataset's body: a version, the render parameters of the whole
// scene and the list of its angles, in the order browsers step through them. It always
// follows its current list (a plain scene reacts to none of its events). No event producer.
class cRenderedScene : public virtual zebCore::cObject, public zebCore::cListListener<cRenderedAngle*>
{
public:
    ZEB_DECLARE_CLASS(cRenderedScene)
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* RENDER_PARAMETERS_PROPERTY;
    static const zebCore::cProperty* RENDERED_ANGLES_PROPERTY;

    using tAngleList = zebCore::cList<cRenderedAngle*>;

    // No version or render parameters; an empty angle list.
    cRenderedScene();
    ~cRenderedScene() override;

    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    // Refuses null.
    bool setVersion(zebCore::cVersion* version);
    cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    // Refuses null.
    bool setRenderParameters(cRenderParameters* parameters);
    // Never null.
    tAngleList* getRenderedAngles() const { return mRenderedAngles.get(); }
    // Refuses null; follows the new list.
    virtual bool setRenderedAngles(tAngleList* angles);

    // The first active angle in list order, or null.
    cRenderedAngle* getActiveRenderedAngle() const;
    // New parameters of the active angle over the scene's, or null without an active angle.
    cRenderParameters* createActiveRenderParameters() const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cVersion> mVersion;
    zebTypes::tPointer<cRenderParameters> mRenderParameters;
    zebTypes::tPointer<tAngleList> mRenderedAngles;
};

} // namespace zebImaging
