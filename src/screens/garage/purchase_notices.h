#pragma once

namespace vantor {

class AnalyticsSender;
class IPrice;
class ReferencePriceAds;
class ReferenceUnitGradeVantor;
class WarningService;

// What the player and analytics are told about the garage's purchases.
namespace PurchaseNotices {

void WarnOfLowMoney(WarningService& warnings, const IPrice& price);
void WarnOfMissingAd(WarningService& warnings, AnalyticsSender& analytics,
                     const ReferencePriceAds& price);
void ReportUpgrade(AnalyticsSender& analytics, const ReferenceUnitGradeVantor& grade);

}  // namespace PurchaseNotices

}  // namespace vantor
