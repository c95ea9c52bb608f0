// Company lists and connection texts by back end, chosen by the command-line word:
//   none or "MySql": ODBC data sources whose names begin "PVN"
//   "PVNA": sub-folders "PVN*" of the program folder, each holding dbempresa.db (SQLite)
//   "PVNM": databases of the MariaDB/MySQL server named in login.txt
#pragma once

#include "core/db/cadena_conexion.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace morvel {

inline const QString kNinguno = QStringLiteral("(Ninguno)");

// The fields of the last line of login.txt: server; user; password[; data folder[; filter]].
struct LineaLogin {
    QStringList campos;
    QString servidor() const { return campos.value(0); }
    QString usuario() const { return campos.value(1); }
    QString clave() const { return campos.value(2); }
    // Field 3 when the line has at least four fields and it is not empty.
    QString carpeta_datos() const { return campos.size() >= 4 ? campos.value(3) : QString(); }
    // The company-name filter: field 4 upper-cased when the line has exactly five fields.
    std::optional<QString> filtro() const
    {
        if (campos.size() == 5)
            return campos.value(4).toUpper();
        return std::nullopt;
    }
};

QString ruta_login_txt();
// Reads login.txt. A missing file warns "No se ha encontrado el archivo " + path; a last line
// without server, user and password warns that the line is malformed. nullopt on failure.
std::optional<LineaLogin> leer_login_txt(const QString& ruta = ruta_login_txt());
// Writes login.txt (one line) readable by its owner only.
bool guardar_login_txt(const QStringList& campos, const QString& ruta = ruta_login_txt());

// The databases of the server that login.txt's line names, in upper case and in the server's
// order, read over a connection of its own (not the session's). Errors reach the caller.
QStringList bases_servidor_login(const LineaLogin& linea);

// The three lists; each begins with "(Ninguno)".
QStringList GetDSNsAndDrivers();
QStringList ShowFolderList(const QString& carpeta);
// Lists the server's company databases; `linea` receives the login.txt fields that were used.
// Sets sesion().ruta_aplicacion. Failures warn through the user-interface seam.
QStringList ShowDBMySql(LineaLogin* linea = nullptr);

// The list of the command-line word ("", "MySql", "PVNA", "PVNM"; any other word: empty list).
QStringList listar_empresas(const QString& palabra, LineaLogin* linea = nullptr);
// True for the four words that choose a back end.
bool palabra_valida(const QString& palabra);

// The connection text of company `nombre` under the word.
QString cadena_conexion_empresa(const QString& palabra, const QString& nombre, const LineaLogin& linea = {});

}  // namespace morvel
