// Users (`vendedores`), their rights by module, menu entry and document type, and their copy
// into other company databases. The users form is guarded by the menu code "06.010" when it
// opens; its writes test no further right.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace morvel {

class Conexion;

inline const QString kMenuUsuarios = QStringLiteral("06.010");

struct DatosUsuario {
    QString tipo;
    QString codigo;
    QString nombre;
    QString sexo;
    QString edocivil;
    QString tel1;
    QString direccion;
    QString id_login;
    QString email;
    QString clave;             // password typed; empty keeps the stored one
    QString clave_supervisor;  // supervisor key typed (trimmed before hashing); empty keeps it
    bool activo = false, cajero = false, alerta_inv = false, inventario = false, lectura = false, incluir = false,
         modificar = false, eliminar = false, pagos = false, pedido = false, mod_cv = false, avanzado = false,
         pre_vta = false;
    int dpto = 0;
    int id_alm = 0;
    int tipou = 0;
    int campus = 0;
};

enum class ResultadoUsuario { Registrado, Modificado };

// Writes the user (update by tipo and codigo, else insert) and its document types in one
// transaction, then the audit row "Registró <titulo> <name>" / "Modificó <titulo> <name>".
// An empty password or key keeps the stored one (a new user
// without one stores none and cannot log in). Passwords and keys are stored as salted hashes. Database errors reach the caller (nothing written).
// `titulo` is the caption of the form as shown (with its branch), written into the audit row.
ResultadoUsuario guardar_usuario(Conexion& c, const DatosUsuario& u, const QStringList& documentos,
                                 const QString& titulo = QStringLiteral("Usuario"));
// Deletes the user and its module rows in one transaction (its menu rights and document types
// stay), and writes the audit row.
void eliminar_usuario(Conexion& c, const QString& tipo, const QString& codigo, const QString& nombre,
                      const QString& titulo = QStringLiteral("Usuario"));
// The first user whose number is `codigo` (the letter plays no part); the secrets are not read.
std::optional<DatosUsuario> cargar_usuario(Conexion& c, const QString& codigo);

// Modules (two-character menu codes): granted when the user holds the module's own code.
struct Modulo {
    QString codigo;
    QString descripcion;
};
QList<Modulo> modulos_usuario(Conexion& c, const QString& tipo, const QString& codigo, bool asignados);
struct Banderas {
    bool lectura = false, incluir = true, modificar = true, eliminar = true, pedido = true;
};
// Grants every menu code of each module (the module's own code included), all modules in one
// transaction; a code the user already holds makes the whole grant fail on the table's key
// (ErrorBD) and nothing of it stays. The number of rows added.
int conceder_modulos(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& modulos,
                     const Banderas& b);
// Withdraws every menu code of the modules, in one transaction; the rows removed.
int revocar_modulos(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& modulos);

// Document types.
bool validar_documento(Conexion& c, const QString& tipo, const QString& codigo, const QString& tipo_doc);
void guardar_documentos_usuario(Conexion& c, const QString& tipo, const QString& codigo, const QStringList& documentos);

// Menu-rights editor: the entries of a module (longer than two characters), with the user's row.
struct EntradaPermiso {
    QString codigo;
    QString descripcion;
    bool principal = false;
    bool concedida = false;
};
QList<EntradaPermiso> entradas_modulo(Conexion& c, const QString& modulo, const QString& tipo, const QString& codigo);
// One entry granted (lectura 0, the other flags -1) or withdrawn, at once.
void cambiar_entrada(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo, bool conceder);
std::optional<Banderas> leer_permiso_item(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo);
void guardar_permiso_item(Conexion& c, const QString& men_id, const QString& tipo, const QString& codigo, const Banderas& b);

// Copy into other company databases of the server (MariaDB): the names that begin "PVN"
// other than the current company, as the server reports them. Empty on SQLite.
QStringList empresas_exportables(Conexion& c);
// Replaces the user in database `base` (row from `u`, with dpto and id_alm 0; the hashes
// stored here when the boxes are empty) with this database's menu rights and document types,
// in one transaction.
void copiar_usuario(Conexion& c, const QString& base, const DatosUsuario& u);

}  // namespace morvel
