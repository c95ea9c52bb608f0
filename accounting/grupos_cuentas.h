// Groups of accounts for the cash-flow statement (flujo_efectivo, plan_cuentas.id_fe) and
// concept classes of accounts (clasificacion code 8, plan_cuentas.dpto).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace morvel {

class Conexion;

struct GrupoFlujo {
    int id = 0;
    QString descripcion;
    int monto_inverso = 0;  // 0 both columns, 1 debit, 2 credit
    int transf = 0;         // 0 none, 1 income transfers, 2 expense transfers
};
std::vector<GrupoFlujo> listar_grupos_flujo(Conexion& c);
int crear_grupo_flujo(Conexion& c, const QString& descripcion);
// Unlinks the group's accounts and deletes it, with its audit row, in one unit of work.
void eliminar_grupo_flujo(Conexion& c, int id, const QString& caption, const QString& nombre);
void guardar_ajustes_grupo_flujo(Conexion& c, int id, int monto_inverso, int transf);
// The group's columns; 0 when no group has that id.
int monto_inverso(Conexion& c, int id_fe);
int transferencia(Conexion& c, int id_fe);

// One row of the account lists: the list text (indented when the account takes postings) and code.
struct CuentaGrupo {
    QString codigo;
    QString texto;
};
// Accounts without a group (disponibles) and of the group (asignadas), by code.
void cuentas_grupo_flujo(Conexion& c, int id, std::vector<CuentaGrupo>& disponibles, std::vector<CuentaGrupo>& asignadas);
// Assigns (id) or takes out (0: Null) the accounts, with one audit row each, in one unit of work.
void asignar_cuentas_grupo_flujo(Conexion& c, int id, const QStringList& cuentas, const QString& caption,
                                 const QString& nombre);
void quitar_cuentas_grupo_flujo(Conexion& c, const QStringList& cuentas, const QString& caption, const QString& nombre);

// Concepts: clasificacion rows with cla_cod 8, by name.
struct Concepto {
    int id = 0;
    QString nombre;
};
std::vector<Concepto> listar_conceptos(Conexion& c);
void cuentas_concepto(Conexion& c, int id, std::vector<CuentaGrupo>& disponibles, std::vector<CuentaGrupo>& asignadas);
void asignar_cuentas_concepto(Conexion& c, int id, const QStringList& cuentas, const QString& caption, const QString& nombre);
void quitar_cuentas_concepto(Conexion& c, const QStringList& cuentas, const QString& caption, const QString& nombre);

}  // namespace morvel
