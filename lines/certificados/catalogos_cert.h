// The catalogues behind the certificates: the issuing company (`cert_empresa`), the containers
// (`cert_contenedor`), the motorbike models (`cert_motos`) and their colours (`cert_color`).
#pragma once

#include <QString>
#include <QVariantMap>

namespace morvel {

enum class CatalogoCert { Empresa, Contenedor, Motos, Color };

// Why the entry cannot be saved (the first check that fails), empty when it can. `valores` holds
// the entry's columns by name; texts as typed, figures as typed texts.
QString validar_catalogo_cert(CatalogoCert catalogo, const QVariantMap& valores);

// Creates the entry (id 0) or replaces entry id; returns its id. A colour whose name the model
// already has is refused with a message. Throws ErrorBD.
int guardar_catalogo_cert(CatalogoCert catalogo, int id, const QVariantMap& valores);

// Removes an entry. Throws ErrorBD.
void eliminar_catalogo_cert(CatalogoCert catalogo, int id);

}  // namespace morvel
