// The choice of the invoice sheet of an installation: an ordered list of rules, each naming a
// layout word. A rule holds for the company's RIF (the RIFs listed for it in the settings), for
// a company switch, or always; the installation's own layout word lands on the rule of that
// word as if its RIF were listed.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace morvel {

enum class ClaseReglaFactura { Rif, Clinica, Cajas, Siempre };

struct ReglaFactura {
    int numero = 0;
    ClaseReglaFactura clase = ClaseReglaFactura::Rif;
    QString palabra;          // the layout word
    QString palabra_notas;    // rule 15: the word for a type that begins with "N" and is no note
};

// The rules in their order (1 to 20).
const std::vector<ReglaFactura>& reglas_factura();

// The RIF as the rules compare it: trimmed, without "-" and "."; letter case kept.
QString normalizar_rif_factura(const QString& rif);

struct DatosEleccionFactura {
    QString rif;                  // the company's
    bool clinica = false;         // the company's clinic switch
    bool cajas = false;           // the company setting "cajas"
    QString tipo_doc;
    bool nota_credito = false;    // flags of the type
    bool nota_debito = false;
    QString palabra_instalacion;  // the installation's layout word ("" none)
    std::function<QStringList(int regla)> rifs;  // the RIFs listed for a rule
};

struct EleccionFactura {
    int regla = 20;
    QString palabra = QStringLiteral("estandar");
};

EleccionFactura elegir_factura(const DatosEleccionFactura& d);

// The settings of the installation (application "Corvina", section "Factura"): the RIFs of
// rule n under "Regla<n>" (separated by ";", "," or blanks; none by default) and the layout
// word under "Diseno" (none by default).
QStringList rifs_regla_factura(int regla);
QString palabra_factura_instalacion();
// The values of the choice for a document type, from the company's settings.
DatosEleccionFactura datos_eleccion_factura(const QString& tipo_doc);

}  // namespace morvel
