/*
 * Holds the fixed texts used for listing package versions: file and asset names, a log prefix and
 * the headings. It also declares helpers for normalizing and joining paths, and functions that
 * give the full paths of two of the files. The settings class takes the heading of its default
 * override from here.
 */
#pragma once

#include <string>

namespace vantor {

namespace Paths {

// Forward slashes, and no blanks around it.
std::string Normalize(std::string_view path);
std::string Combine(std::string_view first, std::string_view second);

}  // namespace Paths

namespace VersionsViewerConsts {

inline constexpr char PackageName[] = "Versions Viewer";
inline constexpr char LogTag[] = "[Versions Viewer]";
inline constexpr char PackagesVersionsDataFileName[] = "build_packages_versions_data.txt";
inline constexpr char RuntimeConfigFileName[] = "versions_viewer_runtime_config.json";
inline constexpr char SettingsAssetName[] = "VersionsViewerSettings.asset";
// Has no slash at its end; the line that joins it with the asset name adds one.
inline constexpr char SettingsFolder[] = "Assets/Plugins/Zelkor/VersionsViewer/Settings";
// Built during static initialization, since joining needs a std::string. The char arrays around it
// are compile-time constants.
inline const std::string SettingsAssetPath = std::string(SettingsFolder) + "/" + SettingsAssetName;

// Both files are looked for in the content folder beside the program.
std::string PackagesVersionsDataFilePath();
std::string RuntimeConfigFilePath();

}  // namespace VersionsViewerConsts

// The headings that packages are listed under.
namespace CategoryNames {

// Overrides are matched with a heading by its text, ignoring case. After a rewording, an override
// stored under the old text no longer matches.
inline constexpr char VersionsViewer[] = "Versions Viewer";
inline constexpr char ProjectMetadata[] = "Project Metadata";
inline constexpr char CustomFinders[] = "Custom Finders";
inline constexpr char AdvertisingSdks[] = "Advertising SDKs";
inline constexpr char AppLovinMediations[] = "AppLovin Mediations";
inline constexpr char AnalyticsAndAttribution[] = "Analytics & Attribution";
inline constexpr char CloudServices[] = "Cloud Services";
inline constexpr char StabilityAndQuality[] = "Stability & Quality";
inline constexpr char PlatformServicesAndPayments[] = "Platform Services & Payments";
inline constexpr char GoogleInfrastructure[] = "Google Infrastructure";
inline constexpr char PrivacyAndCompliance[] = "Privacy & Compliance";
inline constexpr char ProjectArchitecture[] = "Project Architecture";
inline constexpr char Npm[] = "NPM";
inline constexpr char EnginePackages[] = "Engine Packages";
// Fresh settings start with dontPrintInBuild set for this one.
inline constexpr char OtherEnginePackages[] = "Other Engine Packages";
inline constexpr char OtherPackages[] = "Other Packages";

}  // namespace CategoryNames

}  // namespace vantor
