// The placeholders of the users' document templates: the client catalogue and its values, filled
// into plantilla_variables() (core/rutinas/combinar_documento.h) before a template is merged.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace morvel {

// Template kinds (traspaso().plantilla_tipo and `doc_personalizado`.`tipo_doc`).
constexpr int kPlantillaContrato = 0;
constexpr int kPlantillaCliente = 2;

// Re-creates plantilla_variables() with the seven placeholders of client templates, every value
// empty.
void cargar_variables_plantilla_cliente();

// Re-creates plantilla_variables() with the 103 placeholders of service-contract templates: the
// nine beneficiary slots (the last 45 rows) hold "-", every other value is empty.
void cargar_variables_plantilla_contrato();

// What the values are computed from: the client (type letter, code) of client templates; the
// contract (document type, number) and the service record of contract templates.
struct ClavePlantilla {
    QString tipo_cliente;
    QString codigo_cliente;
    QString tipo_contrato;
    QString numero_contrato;
    int servicio = 0;
};

// Fills the values of the current placeholder table for the template kind, after the catalogue
// routine of the same kind. A client, contract or service record that does not exist leaves its
// values as they are; a null column gives an empty value. Database errors reach the caller, with
// the rows computed so far filled.
void calcular_valores_plantilla(int tipo_plantilla, const ClavePlantilla& clave);
void calcular_valores_plantilla(int tipo_plantilla, const QString& tipo_cliente, const QString& codigo_cliente);

// The age at `fecha` of a person covered by a contract (its type and number) or by a client
// affiliation (its type and code; this lookup wins when both pairs are complete); nullopt when
// neither pair is complete, the person is not found or has no birth date.
std::optional<int> calcular_edad_autorizado(const QString& tipo_persona, const QString& codigo_persona,
                                            const QString& tipo_contrato, const QString& numero_contrato,
                                            const QString& tipo_afiliacion, const QString& codigo_afiliacion, const QDate& fecha);
// The holder of a contract: `que` 0 gives the type letter, a blank and the code; 1 the holder's
// legal name. Empty when there is no such contract.
QString buscar_titular_contrato(const QString& tipo_contrato, const QString& numero_contrato, int que);

// A term of 1 to 12 years in words, "Un (1) Año" ... "Doce (12) Años"; empty for any other n.
QString cantidadletras(int n);

// A date as the templates print it, "d - MMMM - yyyy" with the Spanish month name.
QString fecha_personalizada(const QDate& fecha);
// The user's own values of the print step. `fecha` is the user's date (invalid: today). Contract
// templates get the date and the date plus 45 and 90 days in rows 21 to 23. With `valores` (the
// two values the user typed), client templates get the date in row 5 and the values in rows 3
// and 4; contract templates the values in rows 20 and 21.
void cargar_variables_personalizadas(int tipo_plantilla, const QDate& fecha,
                                     const std::optional<std::pair<QString, QString>>& valores);

// Hand-over values of the template forms: the template record the editor opens (0 a new one), the
// number of the contract of contract templates (its type in traspaso().documento_dato4) and the
// service record (0 none).
struct TraspasoPlantilla {
    int documento_plantilla_id = 0;
    QString cxc_dato_lista;
    int servicio_id = 0;
};
TraspasoPlantilla& traspaso_plantilla();

}  // namespace morvel
