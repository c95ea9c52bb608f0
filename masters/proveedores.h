// The supplier record (`proveedor`): reading it, the save with its change-log copy and contacts in
// one transaction, the supplier codes and the deletion.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>

class QObject;
class QTreeWidget;

namespace morvel {

inline const QString kMenuProveedores = QStringLiteral("03.002");

struct DatosProveedor {
    QString codprov;  // the code box: "(Nuevo)" for a new supplier
    QString tipo, codigo, nombre, tel1, tel2, direccion, email, cc_cxp, cta_ban, notas;
    QVariant id_iva, id_islr, cla_id;  // Null for none
    QString credito;                   // the box's text
    bool dpro = false, ncre = false, extranjero = false, transporte = false;
};

// True when the code, the name and the address hold text (blanks do not count) and, unless the
// supplier is foreign, the type and the identity number too.
bool validar_proveedor(const DatosProveedor& d);

// The credit days as stored: the nearest whole number (halves to even), 0 for a text that is not a
// number; false when it does not fit a 16-bit value.
bool dias_credito_proveedor(const QString& texto, int& dias);

// The supplier of that code (when not empty) or that identity; nullopt when none.
std::optional<QVariantMap> leer_proveedor(const QString& tipo, const QString& codigo, const QString& codprov);

// The code a new supplier gets: by the company's supplier-code mask when it is switched on,
// else the next number as eight digits.
QString siguiente_codprov();

// The save of the supplier form: checks the required fields and the rights, updates the supplier of
// the shown code or inserts a new one with a new code, and writes the change-log copy, the audit row
// and the contacts of the list (`contactos`) in one transaction. True when saved: d.codprov then
// holds the stored code. False after a message, with nothing written.
bool guardar_proveedor(DatosProveedor& d, QTreeWidget* contactos, const QString& titulo, const QObject* formulario);

// Deletes the supplier of that code, with its audit row; false after a message.
bool eliminar_proveedor(const QString& codprov, const QString& tipo, const QString& codigo, const QString& nombre,
                        const QString& titulo, const QObject* formulario);

}  // namespace morvel
