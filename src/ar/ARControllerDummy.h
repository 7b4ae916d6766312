/*
 * Lets the app run without an AR engine by filling in the engine-specific half of the plug-in
 * interface. Setters and commands only write to the log, and the feature getters answer false
 * whatever was set before. Handler registration and target setup are inherited from
 * ARControllerPlugIn and still work, so handlers are connected as with a real engine. Readiness is
 * the one thing that changes, from false to true on the first Initialize.
 */
#pragma once

#include "ar/ARControllerPlugIn.h"

namespace VONK::AR {

/// Stands by for a missing plug-in: it logs each call and does nothing, but reports ready so that no screen waits.
class ARControllerDummy : public ARControllerPlugIn {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsInitialized() const override;
    // Runs the callback before it returns instead of keeping it in OnInitialized, so callers must
    // be prepared for it to run inside their own call.
    void Initialize(std::function<void()> onInitialized = {}) override;

    bool BacklightEnabled() const override { return false; }
    void SetBacklightEnabled(bool enabled) override { NoteSet("BacklightEnabled", enabled); }
    // Still false after SetCameraEnabled(true), because the setter stores nothing. Code that
    // writes a value and then waits to read it back would wait forever.
    bool CameraEnabled() const override { return NoteGet("CameraEnabled"); }
    void SetCameraEnabled(bool enabled) override { NoteSet("CameraEnabled", enabled); }
    bool TrackingEnabled() const override { return NoteGet("TrackingEnabled"); }
    void SetTrackingEnabled(bool enabled) override { NoteSet("TrackingEnabled", enabled); }
    bool ExtendedTrackingSupported() const override { return NoteGet("ExtendedTrackingSupported"); }
    bool ExtendedTrackingEnabled() const override { return NoteGet("ExtendedTrackingEnabled"); }
    void SetExtendedTrackingEnabled(bool enabled) override { NoteSet("ExtendedTrackingEnabled", enabled); }
    bool GroundPlaneSupported() const override { return NoteGet("GroundPlaneSupported"); }
    bool GroundPlaneEnabled() const override { return NoteGet("GroundPlaneEnabled"); }
    void SetGroundPlaneEnabled(bool enabled) override { NoteSet("GroundPlaneEnabled", enabled); }
    // Agrees with AddImageTarget, which makes no target and returns null.
    bool RuntimeTargetsSupported() const override { return NoteGet("RuntimeTargetsSupported"); }

    // Emits none of the loading signals, so nothing that listens for arTargetsLoadedComplete is
    // called.
    void LoadDataSet(const QString& path, bool async) override;
    void ActivateDataSet(const QString& path) override { Note("ActivateDataSet : " + path); }
    void ActivateAllDataSets() override { Note("ActivateAllDataSets"); }
    void DeactivateDataSet(const QString& path) override { Note("DeactivateDataSet : " + path); }
    void DeactivateAllDataSets() override { Note("DeactivateAllDataSets"); }
    void UnloadDataSet(const QString& path) override { Note("UnloadDataSet : " + path); }
    void UnloadAllDataSets() override { Note("UnloadAllDataSets"); }
    // False for each path, even one that was just passed to LoadDataSet.
    bool IsDataSetLoaded(const QString& path) const override;

    void EnableTracking() override { Note("EnableTracking"); }
    void DisableTracking() override { Note("DisableTracking"); }
    void StartCamera() override { Note("StartCamera"); }
    void StopCamera() override { Note("StopCamera"); }
    // The false tells the caller that the request failed.
    bool SetFlashlightEnabled(bool) override;
    QImage GetCameraTexture() const override;
    TrackableEventHandler* AddImageTarget(const QString&, const QImage&, const QString&, bool) override;
    void UnloadImageTarget(const QString&, const QString&) override { Note("UnloadImageTarget"); }
    std::optional<TrackingQualityInfo> GetDeviceTrackingQualityInfo() const override;

protected:
    // Pure virtual in the base class, so it must be defined here for the stand-by to be created at
    // all. Target setup calls it when there is a content root template and the normalizer is on.
    void SetupPrescaledContentRootScale(TrackableEventHandler&, Platform::SceneObject&) override;

private:
    // The three helpers are static because they need no object state, which also lets const
    // getters use them.
    static void Note(const QString& call);
    static bool NoteGet(const QString& property);
    static void NoteSet(const QString& property, bool value);

    bool _isInitialzed = false;
};

} // namespace VONK::AR
