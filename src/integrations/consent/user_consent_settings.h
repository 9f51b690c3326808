#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class BaseStep;
class Node;
class Sprite;

// What the consent flow shows and does, and which countries need the provider's form.
class UserConsentSettings : public Asset {
 public:
  UserConsentSettings();

  void Describe(Fields& fields) override;

  // Throws ContentError unless the popup comes first, then the provider's form, then tracking.
  void CheckSteps() const;

  // Downloads the list at most once a day; after a failure the cached or built-in one is used.
  Task<> UpdateCountries();
  void UseCachedCmpCountriesList();
  bool IsCmpRequiredForCountry(const std::string& countryIso) const;
  static bool IsCountryInGdprRegion(const std::string& countryIso);

  std::string TermsLink;
  std::string PrivacyLink;
  std::string CompanyName;
  std::shared_ptr<Sprite> CompanyLogo;
  std::shared_ptr<Sprite> TopImage;
  // Raising it shows the popup to every player once more.
  std::string TermsPrivacyVersion = "1.0";
  Ref<Node> PopupTemplate;

  std::shared_ptr<BaseStep> InitUcmStep;
  std::shared_ptr<BaseStep> PrewarmedAttUcmStep;
  std::shared_ptr<BaseStep> SettingsCmpStep;
  std::vector<std::shared_ptr<BaseStep>> Steps;

 private:
  // False, with the reason logged, when it fails.
  Task<bool> DownloadCountries();

  std::vector<std::string> _cmpCountryCodes;
};

}  // namespace vantor
