#pragma once

#include "framework/build/AppSettings.h"

namespace VONK::Library::AppVersionChecker {

/// The branch of the version server from which the builds of one mode come.
class BranchInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Build::AppSettings::BuildMode buildMode MEMBER _buildMode)
    Q_PROPERTY(QString branch MEMBER _branch)

public:
    Build::AppSettings::BuildMode BuildMode() const { return _buildMode; }
    const QString& Branch() const { return _branch; }

private:
    Build::AppSettings::BuildMode _buildMode = Build::AppSettings::BuildMode::DEVELOPMENT;
    QString _branch;
};

/// Stands beside the checker, with at most one entry for each build mode.
class AppVersionCheckerBranches : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VONK::Library::AppVersionChecker::BranchInfo> branchInfos READ BranchInfoList)
    Q_CLASSINFO("DefaultProperty", "branchInfos")

public:
    const QList<BranchInfo*>& BranchInfos() const { return _branchInfos; }

private:
    QQmlListProperty<BranchInfo> BranchInfoList() { return {this, &_branchInfos}; }

    QList<BranchInfo*> _branchInfos;
};

} // namespace VONK::Library::AppVersionChecker
