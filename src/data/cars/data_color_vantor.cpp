/*
 * Tracks ownership of a paint: a default one is owned from the start, another once its payment
 * succeeds.
 */
#include "data/cars/data_color_vantor.h"

#include "data/stored.h"

namespace vantor {

DataColorVantor::DataColorVantor(std::shared_ptr<IReference> reference)
    : DataSelectableObject(std::move(reference)), _bought(IsDefault()) {}

Ref<DataColorsVantor> DataColorVantor::DataCollection() const {
  return Data::DataCollection().As<DataColorsVantor>();
}

bool DataColorVantor::Buy() { return OnBuy(Require(Require(Reference()).Price()).Pay()); }

bool DataColorVantor::OnBuy(bool success) {
  // A failed payment changes nothing and sends nothing.
  if (!success) return false;
  _bought = true;
  Send();
  return true;
}

DictionaryPtr DataColorVantor::Serialize() const {
  auto data = DataSelectableObject::Serialize();
  data->Set("bought", _bought);
  return data;
}

void DataColorVantor::Deserialize(const DictionaryPtr& data) {
  DataSelectableObject::Deserialize(data);
  // A default paint stays owned even if the saved flag is false or absent.
  _bought = Stored::Flag(data, "bought") || IsDefault();
}

}  // namespace vantor
