#pragma once
// The stored procedures of the certificates of origin, their catalogues and their print layout,
// called by their names. On MariaDB crear_procedimientos_certificados creates them and each call
// runs the server's procedure; on SQLite the program runs the same statement itself. The rows
// returned have the same columns on both back ends. Database errors reach the caller as ErrorBD.
// A date argument travels as "YYYY-MM-DD" text, a missing date as the empty text (stored as NULL).
//
// Procedures and their arguments, in call order:
//   consultarCertificados (desde, hasta, texto)      certificates whose fecha_planilla lies in the
//                                                     period; texto narrows by buyer/dealer name or RIF
//   consultarCertificado (id)                        the row of `certificado`
//   registrarCertificado (argumentos_registrar_certificado())   every column but nro_cinta, in the
//                                                     call's order; idmoto and idcolor as digit texts
//   eliminarCertificado (id)
//   consultarContenedorCert, consultarMotosCert ()   active containers, models
//   consultarColorCert ()                             every colour: id, idmoto, nombre, nombre2, codigo
//   consultarImpCertificados ()                       the print layout rows
//   actualizarImpCertificado (id, descripcion, sistema, pos_x, pos_y, resaltada, tamano, Fuente)
//   eliminarImpCertificado (id)
//   consultarVarConfiguracion ()                      no rows; its columns are the certificate's
//   consultarCertEmpresa ()                           issuing companies: id, nombre, rif, refeciv, ff_refeciv
//   actualizarCertEmpresa (id, nombre, rif, refeciv, ff_refeciv)
//   eliminarCertEmpresa (id)
//   consultarCertContenedor, consultarCertMotos (solo_activos)   0: every row, active or not
//   consultarCertColor (idmoto)                       0: every colour, else the model's
//   actualizarCertContenedor, actualizarCertMotos, actualizarCertColor (id, columnas_catalogo_cert())
// The "actualizar" procedures create the row when id is 0 and replace row id otherwise.

#include <QStringList>
#include <QVariantList>

namespace morvel {

class Conexion;
class Recordset;

// MariaDB: drops and creates every certificate procedure (false when one could not be created);
// SQLite: nothing to create.
bool crear_procedimientos_certificados(Conexion& c);
QStringList nombres_procedimientos_certificados();

// The arguments of registrarCertificado: id, then every other column of `certificado` but nro_cinta,
// in the call's order (drueda after fecha_comp, idmoto and idcolor last).
const QStringList& argumentos_registrar_certificado();
// The columns an "actualizar" procedure of a catalogue takes after the id, in order:
// "cert_empresa", "cert_contenedor", "cert_motos" or "cert_color".
QStringList columnas_catalogo_cert(const QString& tabla);

// The values as the procedures take them: each date (or null date) as its "YYYY-MM-DD" text (or "").
QVariantList argumentos_procedimiento_certificados(QVariantList valores);

void abrir_procedimiento_certificados(Recordset& rs, Conexion& c, const char* nombre, const QVariantList& valores = {},
                                      bool desplazable = false);
void ejecutar_procedimiento_certificados(Conexion& c, const char* nombre, const QVariantList& valores);

}  // namespace morvel
