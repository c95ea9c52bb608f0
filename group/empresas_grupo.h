// The companies of a group: the company databases ("PVN...") of the MariaDB server of the
// current company, and the scope in which the one connection works inside another of them.
//
// A group lives on one MariaDB server: its invoicing writes into two company databases and the
// group's database `corporativo` in one transaction of the one connection. SQLite companies are
// separate files, and a transaction over several files is not atomic in WAL mode, so on SQLite
// nothing of the group is offered.
#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

// Why the group's work is refused on this back end; empty on MariaDB.
QString rechazo_grupo_sin_mysql();

// The database of the current company, as the server names it.
QString base_empresa_actual();

// The company databases of the server, in upper case, in the server's order, without the
// current company's: every database whose name begins with "PVN" in any letter case.
// Errors reach the caller (ErrorBD). Empty on SQLite.
QStringList empresas_grupo();

// The list of the group-invoicing form: the company databases ("PVN..." in any letter case, in
// upper case, without the current company's) of the server that the last line of login.txt
// names, read over a connection of its own. A missing login.txt warns "No se ha encontrado el
// archivo " and its path; any other failure warns with its description; `lista` keeps what was
// read before. Nothing on SQLite.
void empresas_grupo_login(QStringList& lista);

// True when `base` is a company of the group other than the current one (letter case ignored).
bool es_empresa_grupo(const QString& base);

// Makes sure that the group's link table `corporativo`.`pedidos_facturas` exists, creating the
// database and the table when missing. Creating a table ends a transaction on MariaDB: call it
// before the transaction. Throws ErrorBD with a clear message when it cannot.
void asegurar_tabla_enlaces_grupo();

// While it lives, the tables named without a database are those of the company `base` of the
// group (the connection's default database is switched, and switched back at its end); the
// tables of the current company are then named through base_empresa_actual(). It works inside
// the caller's transaction. `base` must be a name the program listed (empresas_grupo). Throws
// ErrorBD when the database cannot be entered. Nothing happens on SQLite or for an empty `base`.
// While the connection works inside another company than its own (Conexion::en_otra_base), the
// stock posting of a sale written there numbers its movements per warehouse and moves no kit
// components (inventory/inventario_documentos.h).
class EnEmpresaGrupo {
public:
    explicit EnEmpresaGrupo(const QString& base);
    ~EnEmpresaGrupo();
    EnEmpresaGrupo(const EnEmpresaGrupo&) = delete;
    EnEmpresaGrupo& operator=(const EnEmpresaGrupo&) = delete;

private:
    QString anterior_;
    bool activo_ = false;
};

// The hand-over value `empresa_destino`: the database of the company of the group that the
// group-invoicing form writes into and that the invoice views read from.
QString& empresa_destino();

// `base`.`tabla` quoted for the server: a table of another company of the group.
QString tabla_empresa(const QString& base, const QString& tabla);

}  // namespace morvel
