#include "core/db/suma_columna.h"
#include "core/negocio/rutas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

namespace morvel {

short es_tarifa_variable(int destino, int transporte) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tar_var FROM enctarifa WHERE tar_des = ? AND tar_tra = ? ORDER BY tar_id"), {destino, transporte});
    return rs.eof() ? 0 : static_cast<short>(rs.entero(QStringLiteral("tar_var")));
}

TarifaRuta buscar_tarifa_ruta(int destino, int transporte, double cantidad, double deducciones_tarifa) {
    TarifaRuta t;
    buscar_tarifa_ruta(t, destino, transporte, cantidad, deducciones_tarifa);
    return t;
}

void buscar_tarifa_ruta(TarifaRuta& t, int destino, int transporte, double cantidad, double deducciones_tarifa) {
    t = {};
    const auto monto = [&](double unidad) { return t.variable ? cantidad * unidad - deducciones_tarifa : unidad; };
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tar_id, tar_por, tar_mon, tar_var FROM enctarifa WHERE tar_des = ? AND tar_tra = ? "
                            "ORDER BY tar_id"),
             {destino, transporte});
    if (rs.eof()) return;
    t.id = rs.entero(QStringLiteral("tar_id"));
    t.variable = rs.entero(QStringLiteral("tar_var")) == sesion().dialecto_verdadero;
    const double por = rs.doble(QStringLiteral("tar_por"));
    t.porcentaje = por > 0 ? por : 0;
    t.monto = monto(rs.doble(QStringLiteral("tar_mon")));
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT ren_mon, ren_por FROM rentarifa WHERE ren_tar = ? AND ren_has >= ? AND ren_des <= ? "
                            "ORDER BY ren_id"),
             {t.id, cantidad, cantidad});
    if (!rs.eof()) {
        t.monto = monto(rs.doble(QStringLiteral("ren_mon")));
        const double rp = rs.doble(QStringLiteral("ren_por"));
        if (rp > 0) t.porcentaje = rp;
    }
}

MontosRuta calcular_montos_ruta(const TarifaRuta& t, double deducciones_ruta, double deducciones_tarifa) {
    MontosRuta m;
    m.porcentaje = t.porcentaje;
    m.tarifa = t.monto;
    if (t.variable) {
        m.deducciones = deducciones_ruta;
        m.gastos = deducciones_tarifa;
        m.total = t.monto;
    } else {
        m.total = t.monto - deducciones_ruta;
    }
    m.comision = calcular_monto_ruta(t.variable ? sesion().dialecto_verdadero : short(0), t.monto, deducciones_tarifa,
                                     deducciones_ruta, t.porcentaje);
    return m;
}

double calcular_monto_ruta(short variable, double monto, double deducciones_tarifa, double deducciones_ruta,
                           double porcentaje) {
    if (variable == sesion().dialecto_verdadero) return monto * porcentaje / 100.0 + deducciones_tarifa + deducciones_ruta;
    return (monto - deducciones_ruta) * porcentaje / 100.0;
}

double total_deducciones_ruta(int id_ruta, short clase) {
    try {
        return suma_de_columna(valor_consulta(QStringLiteral("SELECT SUM(ren_mon) FROM renruta WHERE ren_tar = ? AND ren_rut = ?"),
                                              {clase, id_ruta}),
                               2);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

void guardar_deduccion_ruta(int id_linea, int id_deduccion, const QString& descripcion, double monto, short clase) {
    if (id_linea != 0)
        conexion().ejecutar(QStringLiteral("UPDATE renruta SET ren_ded = ?, ren_des = ?, ren_mon = ? WHERE ren_id = ?"),
                            {id_deduccion, texto_columna(descripcion), monto, id_linea});
    else
        conexion().ejecutar(QStringLiteral("INSERT INTO renruta (ren_rut, ren_ded, ren_des, ren_mon, ren_tar) "
                                           "VALUES (?, ?, ?, ?, ?)"),
                            {traspaso().destino_id, id_deduccion, texto_columna(descripcion), monto, clase});
}

bool nota_compartida_con_usuario(const QString& login) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT nco_id FROM ncomp WHERE nco_id = ? AND nco_usu = ?"), {traspaso().nota_id, login});
        return !rs.eof();
    } catch (const ErrorBD&) {
        return false;
    }
}

}  // namespace morvel
