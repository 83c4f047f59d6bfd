#pragma once

// Shared helpers of the cross-section tests: the application with its settings, its published
// managers and a current dataset; images made pixel by pixel; the tiny demo body's volumes;
// waiting for the slice browsers.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Core/Events/cObservablePropertyStore.h"
#include "Datasets/Data/cDataset.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace crossSectionTest {

using zebTypes::tPointer;

// A label image whose stored pixel (x, row) holds f(x, row) (rows in buffer order).
inline zebImaging::cImage<short>* labelImage(int width, int height, const std::function<short(int, int)>& f)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<short>(zebMath::cDimension2<int>(width, height),
                                                                       zebImaging::cColorSpace::G_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<short>(model, model->createDataBuffer());
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            image->getDataBuffer()->getData()[row * (model->getRowStride() / 2) + x] = f(x, row);
    return image;
}

// An 8-bit image of the colour space whose stored pixel (x, row) has the components f gives.
inline zebImaging::cImage<unsigned char>* colorImage(int width, int height, const zebImaging::cColorSpace* space,
                                                     const std::function<std::vector<int>(int, int)>& f)
{
    auto* model =
        new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(width, height), space);
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    const int n = space->getComponentCount();
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const std::vector<int> p = f(x, row);
            for (int c = 0; c < n; ++c)
                image->getBytes()[row * model->getRowStride() + x * n + c] = static_cast<unsigned char>(p[c]);
        }
    return image;
}

// The bytes of stored pixel (x, row).
inline std::vector<int> pixelOf(const zebImaging::cImage<unsigned char>* image, int x, int row)
{
    const int n = image->getPixelStride();
    std::vector<int> out;
    for (int c = 0; c < n; ++c)
        out.push_back(image->getBytes()[row * image->getRowStride() + x * n + c]);
    return out;
}

// A volume of the tiny demo body, by class and file name.
inline zebImaging::cVolume* demoVolume(const char* className, const char* name)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName(className);
    auto* volume = dynamic_cast<zebImaging::cVolume*>(c->createInstance());
    auto set = [&](const char* property, zebCore::cObject* value) {
        volume->setPropertyValue(c->getProperty(zebCore::cStringBase(property)), value);
    };
    const std::string folder = std::string(ZEB_DEMOBODY_TINY_DIR) + "/data/net.halvane.plm.synthetic/";
    set("input stream producer", new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder))));
    set("data directory", new zebCore::cString("volumes"));
    set("name", new zebCore::cString(name));
    return volume;
}

// The tiny demo body's colour and label volumes as an application dataset (state model,
// current structure; no databases).
inline Pelorin::cPelorinDataset* demoDataset()
{
    auto* volumes = new zebImaging::cVolumeDataset();
    volumes->setColorVolume(demoVolume("zebImaging::cColor6BitVolume", "color.c6bv"));
    volumes->setIdentifiableObjectVolume(demoVolume("zebImaging::cMBVVolume", "labels.vbbv"));
    volumes->readHeaders();
    auto* imaging = new zebImaging::cDataset();
    imaging->setVolumeDataset(volumes);
    auto* dataset = new Pelorin::cPelorinDataset();
    dataset->setDataset(imaging);
    return dataset;
}

// Makes the dataset the manager's current one (added to its list first).
inline void makeCurrentDataset(Pelorin::cDatasetManager* manager, Pelorin::cPelorinDataset* dataset)
{
    manager->addDataset(dataset);
    if (manager->getDatasets() == nullptr)
        manager->selectInitialDataset();
    manager->setCurrentDataset(dataset);
}

// The application started with its settings; the managers the tests publish through it, and a
// dataset manager, which publishes its current dataset under CURRENT_DATASET.
class CrossSectionFixture : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        // The manager publishes its current dataset under CURRENT_DATASET itself.
        datasets = new Pelorin::cDatasetManager();
        application->setDatasetManager(datasets);
    }
    void TearDown() override
    {
        store()->remove(Pelorin::cObservedObjectType::CURRENT_DATASET);
        datasets = nullptr;
        ApplicationFixture::TearDown();
    }

    static zebCore::cObservablePropertyStore* store() { return zebCore::cObservablePropertyStore::getInstance(); }

    // Makes the dataset the manager's current one (added to its list first).
    void showDataset(Pelorin::cPelorinDataset* dataset) { makeCurrentDataset(datasets, dataset); }
    // No current dataset any more: a new manager without datasets takes the old one's place.
    void hideDatasets()
    {
        datasets = new Pelorin::cDatasetManager();
        application->setDatasetManager(datasets);
    }

    // Runs the main loop (posted calls, the browsers' finished slices) until the condition holds.
    bool waitFor(const std::function<bool()>& done, int milliseconds = 10000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // A pass of the loop delivers the calls queued meanwhile (a deadline already past
            // would end the run before any pass).
            zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(2));
        }
        return true;
    }

    pelorinTest::cSettingsScope settings;
    tPointer<Pelorin::cDatasetManager> datasets;
};

} // namespace crossSectionTest
